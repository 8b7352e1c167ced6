/*
 * Adjusts a dealt digit list in place: how many separate ready pairs it has, whether each digit
 * from 1 to 9 occurs, and how many pairs consist of equal digits. Other functions only pick a
 * position or a digit for the caller to use. Changes are tested against the neighbours a position
 * can pair with, and pair flags are recomputed where a change could make them stale. The
 * adjustments are attempts: when no fitting position or digit turns up, the list is left short of
 * the goal.
 */
#include "game/board/digit_tuning.h"

#include <functional>
#include <span>

#include "core/collections/collection_extension.h"
#include "game/board/random_choice.h"

namespace {

// How often each digit occurs; entry 0 stays 0.
using DigitCounts = std::array<int, 10>;

DigitCounts CountDigits(const DigitList& digits) {
    DigitCounts counts{};
    for (const int digit : digits) {
        if (digit > 0) ++counts[digit];
    }
    return counts;
}

// Gives 10, one past the last digit, when no digit occurs that often; callers that may meet this
// case have to test for it.
int SmallestDigitOccurring(const DigitCounts& counts, int times) {
    return static_cast<int>(std::find(counts.begin() + 1, counts.end(), times) - counts.begin());
}

template <typename Predicate>
std::vector<int> ValuesWhere(int from, int end, Predicate wanted) {
    std::vector<int> values;
    for (int i = from; i < end; ++i) {
        if (wanted(i)) values.push_back(i);
    }
    return values;
}

bool PairsWithAny(int digit, const NeighbourEntries& neighbours, const DigitList& digits) {
    return std::ranges::any_of(neighbours, [&](const NeighbourEntry& entry) {
        return entry.counts && ValidMatch(digit, digits[entry.at.Index()]);
    });
}

// Gives one paired position a digit that pairs with none of its neighbours.
void BreakAPair(DigitList& digits, const std::vector<IndexPair>& pairs, engine::Random& random) {
    // Each pair owns two slots, so both of its positions are equally likely. With 2 pairs the
    // slots are 0 to 3, and slot 3 means the second position of pair 1.
    const int slot = random.Range(0, 2 * static_cast<int>(pairs.size()));
    const int index = slot % 2 == 0 ? pairs[slot / 2].first : pairs[slot / 2].second;
    const NeighbourEntries neighbours = ValidMatchesToIndex(index, digits);
    const auto allowed =
        ValuesWhere(1, 10, [&](int digit) { return !PairsWithAny(digit, neighbours, digits); });
    // If every digit would pair with some neighbour, the list stays as it is and the caller's
    // attempt is spent.
    if (!allowed.empty()) digits[index] = RandomElement(random, allowed);
}

std::optional<int> FreePartner(int index, const DigitList& digits, const std::vector<bool>& flags) {
    const NeighbourEntries neighbours = ValidMatchesToIndex(index, digits);
    // Above-left, above-right, right, below, and the start of the next row.
    for (std::size_t i = 0; i < neighbours.entries.size(); i += 2) {
        const NeighbourEntry& entry = neighbours.entries[i];
        if (entry.counts && !entry.matched && !flags[entry.at.Index()]) return entry.at.Index();
    }
    return std::nullopt;
}

// Tries each candidate once at most, in random order. On false the digits are unchanged.
bool PlaceAwayFromPartners(int digit, std::vector<int> candidates, DigitList& digits,
                           engine::Random& random) {
    while (!candidates.empty()) {
        const int index = TakeRandomElement(random, candidates);
        if (PairsWithAny(digit, ValidMatchesToIndex(index, digits), digits)) continue;
        digits[index] = digit;
        return true;
    }
    return false;
}

}  // namespace

// Surplus pairs are broken first, then missing ones are added. Both loops are limited by
// MAX_DRAWS, so the wanted number may not be reached.
void ForceInitAllPairs(DigitList& digits, int wanted, engine::Random& random) {
    if (digits.empty()) return;
    std::vector<IndexPair> pairs = DisjointReadyPairs(digits);
    // The pairs are searched anew after each change, because one digit can take part in more than
    // one possible pair. A negative `wanted` is treated as zero.
    for (int draw = 0; draw < MAX_DRAWS && std::ssize(pairs) > std::max(wanted, 0); ++draw) {
        BreakAPair(digits, pairs, random);
        pairs = DisjointReadyPairs(digits);
    }

    std::vector<bool> flags = GetMatchedIndicesList(digits);
    for (int draw = 0; draw < MAX_DRAWS && std::ssize(pairs) < wanted; ++draw) {
        const int index = RandomIndex(random, digits);
        const auto holdsIndex = [index](IndexPair pair) {
            return pair.first == index || pair.second == index;
        };
        if (std::ranges::any_of(pairs, holdsIndex)) continue;
        if (const auto partner = FreePartner(index, digits, flags)) {
            // The complement to ten makes the pair: beside a 3 the position becomes 7, and beside
            // a 5 it becomes 5.
            digits[index] = 10 - digits[*partner];
            pairs.push_back({index, *partner});
            // Without new flags, a position that has just been paired could be offered as a free
            // partner again.
            flags = GetMatchedIndicesList(digits);
        }
    }
}

// Puts in one missing digit a call, the smallest. Positions in ready pairs are left alone and the
// new digit must not pair with a neighbour, so pairs set up beforehand are kept; this is why it
// runs after ForceInitAllPairs.
void ForceInitAllNumbers(DigitList& digits, engine::Random& random) {
    const DigitCounts counts = CountDigits(digits);
    const int missing = SmallestDigitOccurring(counts, 0);
    if (missing > 9) return;

    const std::vector<bool> flags = GetMatchedIndicesList(digits);
    const auto replaceOneOf = [&](auto isCandidateDigit) {
        const auto isCandidate = [&](int i) { return !flags[i] && isCandidateDigit(digits[i]); };
        return PlaceAwayFromPartners(missing, ValuesWhere(0, static_cast<int>(digits.size()), isCandidate),
                                     digits, random);
    };
    const auto replaceOneOfDigitSeen = [&](int times) {
        const int frequent = SmallestDigitOccurring(counts, times);
        return replaceOneOf([frequent](int digit) { return digit == frequent; });
    };
    if (replaceOneOfDigitSeen(Oskel::ICollectionExtension::Max(std::span(counts).subspan(1)))) return;
    DigitCounts byFrequency = counts;
    std::ranges::sort(byFrequency, std::greater{});
    // Rank 0 is the highest count, which has just been tried, so the search goes on with the next
    // most frequent ones.
    for (int rank = 1; rank < 9; ++rank) {
        if (replaceOneOfDigitSeen(byFrequency[rank])) return;
    }
    // The last resort gives up a digit whose complement does not occur, for example a 3 when there
    // is no 7. The test for zero comes first because 10 - 0 would read past the counts.
    replaceOneOf([&](int digit) { return digit > 0 && counts[10 - digit] == 0; });
}

void ForceInitSameMatch(DigitList& digits, engine::Random& random) {
    constexpr int MAX_EQUAL_PAIRS = 3;
    std::vector<IndexPair> equal = DisjointReadyPairs(digits);
    std::erase_if(equal, [&](IndexPair pair) { return digits[pair.first] != digits[pair.second]; });
    // With 5 equal pairs, two have to change. Each draw removes a pair from the list, but `left`
    // falls only when a replacement digit was found, so the loop also ends when the list runs out.
    for (auto left = std::ssize(equal); left > MAX_EQUAL_PAIRS && !equal.empty();) {
        const int index = TakeRandomElement(random, equal).first;
        if (const int complement = ValidNumber(index, digits); complement > 0) {
            digits[index] = complement;
            --left;
        }
    }
}

int FindMaxAppearNumberIndex(const DigitList& digits, engine::Random& random) {
    constexpr int TOO_FEW_REPEATS = 2;
    const DigitCounts counts = CountDigits(digits);
    const int most = std::ranges::max(counts);
    // The -1 has to be handled by the caller; the board generator takes a random position instead.
    if (most == TOO_FEW_REPEATS || most == 0) return -1;
    const int digit = SmallestDigitOccurring(counts, most);
    int index = -1;
    // Picks one of the occurrences at random. If the digit occurs 4 times and 2 is drawn, two
    // occurrences are passed and the third is returned. The draw is below `most`, so the index
    // cannot leave the list.
    for (int toPass = random.Range(0, most); toPass >= 0;) {
        if (digits[++index] == digit) --toPass;
    }
    return index;
}

int RandomNotPairedNumber(int index, const DigitList& digits, engine::Random& random) {
    // The flags tell which neighbours already belong to a ready pair. Only the digits of those
    // that do not match this position are ruled out: a 3 and an 8 among them leave seven digits to
    // choose from.
    const std::vector<bool> flags = GetMatchedIndicesList(digits);
    const NeighbourEntries neighbours = ValidMatchesToIndex(index, digits);
    // Never empty: the position's own digit is not excluded.
    const auto allowed = ValuesWhere(1, 10, [&](int digit) {
        return std::ranges::none_of(neighbours, [&](const NeighbourEntry& entry) {
            return entry.counts && !entry.matched && flags[entry.at.Index()] &&
                   digits[entry.at.Index()] == digit;
        });
    });
    return RandomElement(random, allowed);
}
