#include "game/board/board_generator.h"

#include <bitset>

#include <fmt/format.h>

#include "core/collections/list_extension.h"
#include "engine/base/log.h"
#include "game/board/digit_tuning.h"
#include "game/board/random_choice.h"

namespace {

constexpr int ROUNDS_PER_WANTED_PAIR = 200;
constexpr int GAP = 0;  // a position that has no digit yet

using DigitSet = std::bitset<10>;

// The list of digits while it is being built.
struct Draft {
    int rows = 0;
    int columns = 0;
    DigitList digits;

    int Size() const { return static_cast<int>(digits.size()); }
    int FirstGap() const { return static_cast<int>(std::ranges::find(digits, GAP) - digits.begin()); }
    bool HasGap() const { return FirstGap() < Size(); }

    // The digits that pair with the position. Past the end of the list, all do.
    DigitSet PartnersOf(int index) const {
        DigitSet partners;
        if (index >= Size()) return partners.set();
        if (digits[index] != GAP) partners.set(digits[index]).set(10 - digits[index]);
        return partners;
    }

    DigitSet PartnersOfNeighbour(int index, int dx, int dy) const {
        const int x = index % columns + dx;
        const int y = index / columns + dy;
        return x < 0 || x >= columns || y < 0 || y >= rows ? DigitSet() : PartnersOf(y * columns + x);
    }

    DigitSet PartnersAbove(int index) const {
        return PartnersOfNeighbour(index, -1, -1) | PartnersOfNeighbour(index, 0, -1) |
               PartnersOfNeighbour(index, 1, -1);
    }
};

std::optional<int> SmallestOf(DigitSet set) {
    for (int digit = 1; digit <= 9; ++digit) {
        if (set[digit]) return digit;
    }
    return std::nullopt;
}

// Each position takes the first digit of the pool that pairs with no neighbour placed before it.
void PlaceWithoutPairs(Draft& draft, DigitList& pool, int count) {
    for (int i = 0; i < count; ++i) {
        DigitSet excluded = draft.PartnersAbove(i);
        if (i > 0) excluded |= draft.PartnersOf(i - 1);
        const auto digit = std::ranges::find_if(pool, [&](int candidate) { return !excluded[candidate]; });
        draft.digits.push_back(digit == pool.end() ? GAP : *digit);
        if (digit != pool.end()) pool.erase(digit);
    }
}

std::optional<int> DigitPairingOnlyDiagonally(const Draft& draft, int index) {
    DigitSet orthogonal;
    DigitSet diagonal;
    for (const int side : {-1, 1}) {
        orthogonal |= draft.PartnersOfNeighbour(index, side, 0) | draft.PartnersOfNeighbour(index, 0, side);
        diagonal |= draft.PartnersOfNeighbour(index, side, -1) | draft.PartnersOfNeighbour(index, side, 1);
    }
    return SmallestOf(diagonal & ~orthogonal);
}

// Answers how many of the wanted pairs are still missing.
int PlantDiagonalPairs(Draft& draft, int wanted, engine::Random& random) {
    for (int round = 0; round / ROUNDS_PER_WANTED_PAIR < wanted; ++round) {
        int index =
            round == 0 && draft.HasGap() ? draft.FirstGap() : FindMaxAppearNumberIndex(draft.digits, random);
        if (index < 0) index = RandomIndex(random, draft.digits);
        if (const auto digit = DigitPairingOnlyDiagonally(draft, index)) {
            draft.digits[index] = *digit;
            --wanted;
        }
    }
    return wanted;
}

int SmallestUnpairedDigit(const Draft& draft, int index) {
    DigitSet excluded = draft.PartnersAbove(index);
    if (index % draft.columns > 0) {
        excluded |= draft.PartnersOf(index - 1);
        // In the last column this wraps round to the start of the same row.
        if (index >= draft.columns) excluded |= draft.PartnersOf(index - draft.columns + 1);
    }
    return SmallestOf(~excluded).value_or(1);
}

}  // namespace

DigitList BoardGenerator::MatchControlList(int totalRow, int totalCol, int maxNum) {
    const int cells = totalRow * totalCol;
    const int count = maxNum == NO_CAP ? cells : std::min(maxNum, cells);
    if (count <= 0) return {};

    DigitList pool = DomainList(1, 9, cells);
    LogTarget();
    Draft draft{.rows = totalRow, .columns = totalCol, .digits = {}};
    PlaceWithoutPairs(draft, pool, count);

    // A board cannot hold more pairs than digits; the cap keeps an absurd setting from stalling the deal.
    int missingPairs = PlantDiagonalPairs(draft, std::min(_wantedPairs, count), _context.Random());
    engine::LogInfo(fmt::format("@Odo : Can match remain: {}", missingPairs));

    // While pairs are missing, an unchecked digit has a chance of making one.
    for (; draft.HasGap(); --missingPairs) {
        const int gap = draft.FirstGap();
        draft.digits[gap] = missingPairs > 0 ? PopNumberFromList(&pool) : SmallestUnpairedDigit(draft, gap);
    }

    LogTarget();
    ForceInitAllPairs(draft.digits, _wantedPairs, _context.Random());
    ForceInitAllNumbers(draft.digits, _context.Random());
    return std::move(draft.digits);
}

DigitList BoardGenerator::DomainList(int min, int max, int maxNumber) {
    DigitList digits(maxNumber);
    for (int& digit : digits) digit = _context.Random().Range(min, max + 1);
    return digits;
}

int BoardGenerator::PopNumberFromList(DigitList* numberList) {
    if (!numberList || numberList->empty()) return _context.Random().Range(1, 10);
    return Oskel::ListExtension::TakeFirst(*numberList);
}

void BoardGenerator::LogTarget() {
    _context.Log(fmt::format("Gen: Pair = {} Highest Stage:{}", _wantedPairs, _highestStage));
}
