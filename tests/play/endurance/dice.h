#pragma once

#include <initializer_list>
#include <iterator>

#include "engine/base/random.h"

/// A test's own source of chance, apart from the game's: a seed gives the same throws everywhere.
class Dice {
public:
    explicit Dice(int seed) : _random(seed) {}

    /// Both ends included.
    int Between(int min, int max) { return _random.Range(min, max + 1); }
    bool OneIn(int count) { return Between(1, count) == 1; }

    template <class Range>
    auto Pick(const Range& choices) {
        return *std::next(std::begin(choices), Between(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return Pick<std::initializer_list<T>>(choices);
    }

private:
    engine::Random _random;
};
