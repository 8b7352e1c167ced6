#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/random.h"

/// Spoils an input. A seed gives the same changes everywhere.
class Mutator {
public:
    explicit Mutator(int seed) : _random(seed) {}

    /// Keeps JSON well-formed and gives some of its values extreme or ill-typed ones, also in the JSON that
    /// its texts hold. Anything else has its bytes changed.
    std::string ChangeValues(const std::string& input);
    std::string ChangeBytes(std::string input);

private:
    using Json = nlohmann::ordered_json;

    void PushToTheEdge(Json& value, int edge, int oneIn);
    void Change(Json& value);
    void ChangeContainer(Json& container);
    std::string ChangeText(const std::string& text);

    int Below(std::size_t count) { return _random.Range(0, static_cast<int>(count)); }
    bool OneIn(int count) { return Below(count) == 0; }

    engine::Random _random;
};
