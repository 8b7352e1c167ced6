#pragma once

#include <optional>

#include "game/board/ready_pairs.h"

namespace engine {
class Random;
}

// The generator's last passes over a list of digits.

/// Changes digits until the list holds `wanted` disjoint ready pairs, or as near as it gets.
void ForceInitAllPairs(DigitList& digits, int wanted, engine::Random& random);
/// Changes at most one digit, outside the ready pairs, so that the smallest missing digit occurs.
void ForceInitAllNumbers(DigitList& digits, engine::Random& random);
/// Turns ready pairs of equal digits into sums of ten until three are left.
void ForceInitSameMatch(DigitList& digits, engine::Random& random);

/// A random position of the most frequent digit; -1 when that digit occurs exactly twice, or not at all.
int FindMaxAppearNumberIndex(const DigitList& digits, engine::Random& random);
/// A random digit held by no neighbour that is in a ready pair with some other position.
int RandomNotPairedNumber(int index, const DigitList& digits, engine::Random& random);
