/*
 * Tests the helpers for lists, maps and random picks, above all at their edges: empty lists,
 * nothing left to choose, and indexes past the end. The random ones run in DrawsTest, which holds
 * a copy of the shared generator. A test makes the draws it expects on that copy, and TearDown
 * compares the next value of both, so a helper that draws too often or too seldom fails even when
 * its result is right.
 */
#include "core/collections/core_collections.h"
#include "core/collections/dictionary_ext.h"
#include "core/collections/random_picks.h"
#include "core/utils/utils.h"
#include "support/engine_test.h"

using List = std::vector<int>;

namespace {

bool IsEven(int value) {
    return value % 2 == 0;
}

// Replays the shared generator's draws, to check their number, order and bounds.
class DrawsTest : public EngineTest {
protected:
    void TearDown() override {
        EXPECT_EQ(engine::Global<engine::Random>().Value(), twin.Value()) << "draws differ";
    }

    // Copied before the test's body runs, so both generators start from the same state. A test
    // must repeat on it every draw that the helpers make on the shared one, in the same order.
    engine::Random twin = engine::Global<engine::Random>();
};

}  // namespace

TEST_F(DrawsTest, TheTwoShufflesRunInOppositeDirections) {
    List expected{0, 1, 2, 3, 4, 5};
    List list = expected;
    // Goes up from the front: slot k is swapped with one of k to 5, the upper bound being left
    // out. Six items take five draws.
    for (int k = 0; k < 5; ++k) std::swap(expected[k], expected[twin.Range(k, 6)]);
    ListExt::Shuffle(list);
    EXPECT_EQ(list, expected);
    // Goes down from the back: the last open slot, n - 1, is swapped with one of 0 to n - 1. It
    // starts from the list that the first shuffle left.
    for (int n = 6; n > 1; --n) std::swap(expected[twin.Range(0, n)], expected[n - 1]);
    Utils::Shuffle(list);
    EXPECT_EQ(list, expected);
}

TEST_F(DrawsTest, PicksDrawOncePerChoice) {
    // Picks from 0 to 4 without the listed numbers. That leaves 0, 3 and 4, so one draw among
    // three decides; the 9 is out of range and changes nothing.
    EXPECT_EQ(Utils::Random(List{1, 2, 9}, 5), (List{0, 3, 4}[twin.Range(0, 3)]));
    List rest{7, 8, 9};
    const List picks = ListExt::Random(rest, 2);
    const int first = twin.Range(0, 3);
    EXPECT_EQ(picks.at(0), rest[first]);
    // A picked item is not put back, so the second draw is among two. The helper leaves the list
    // it was given as it was, and the test has to remove the item itself.
    rest.erase(rest.begin() + first);
    EXPECT_EQ(picks.at(1), rest[twin.Range(0, 2)]);

    EXPECT_EQ(ListExt::Random(List{7, 8, 9}, List{7, 9}), 8);
    // The exclusion works by drawing again until an allowed item comes up, here 8 at index 1. The
    // twin repeats this loop, because the number of draws depends on luck.
    while (twin.Range(0, 3) != 1) {
    }
}

// The rules hand in their generator; the shared one must stay as it was.
TEST_F(DrawsTest, AGeneratorHandedInIsTheOnlyOneDrawnFrom) {
    engine::Random handed(5);
    engine::Random untouched = handed;
    List kinds{0, 1, 2, 3};
    Utils::Shuffle(kinds, handed);
    EXPECT_THAT(kinds, testing::UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Utils::Random(List{0}, 3, handed), testing::AnyOf(1, 2));
    // No numbers to pick from give -1, and no draw is made.
    EXPECT_EQ(Utils::Random({}, 0, handed), -1);
    EXPECT_THAT(IlseUtils::RandomInt(0, 100, handed), testing::AllOf(testing::Ge(0), testing::Le(100)));

    // Three draws for the shuffle of four, one for each pick, none where there is no choice.
    for (int draw = 0; draw < 5; ++draw) untouched.Range(0, 2);
    EXPECT_EQ(handed.Value(), untouched.Value()) << "the handed-in generator was drawn from five times";
    // Copies are compared, because taking a value from the originals would itself be a draw.
    EXPECT_EQ(engine::Random(engine::Global<engine::Random>()).Value(), engine::Random(twin).Value())
        << "the shared generator was drawn from";
}

// The twin is not touched in this test, so TearDown fails if one of these calls draws at all.
TEST_F(DrawsTest, NothingIsDrawnWhereThereIsNoChoice) {
    List one{7};
    ListExt::Shuffle(one);
    Utils::Shuffle(one);
    EXPECT_EQ(Utils::Random(List{0, 1}, 2), -1);
    // Asking for more than there is returns the whole list in its own order.
    EXPECT_EQ(ListExt::Random(List{1, 2, 3}, 5), (List{1, 2, 3}));
    EXPECT_EQ(ListExt::Random(one, List{}), 7);
    // When the exclusion leaves nothing, the result is int's default of 0, not an endless search.
    // The same holds in the next line, where one excluded value rules out three equal items.
    EXPECT_EQ(ListExt::Random(one, List{8}), 0);
    EXPECT_EQ(ListExt::Random(List{4, 4, 4}, List{4}), 0);
    // Takes the last item out, so the call after it finds the list empty and throws.
    EXPECT_EQ(ListExt::PopRandom(one), 7);
    EXPECT_THROW(ListExt::PopRandom(one), std::out_of_range);
}

TEST(Lists, RemovingGoesByValueFromTheFront) {
    // Both ends hold 1. After Pop has taken one of them, Remove takes the 2 as the first even
    // value, and RemoveAll takes 4 and 6 and returns them. A single 1 is left for TakeFirst, whose
    // second call throws.
    List list{1, 2, 4, 6, 1};
    EXPECT_EQ(ListExt::Pop(list), 1);
    EXPECT_EQ(ListExt::Remove(list, IsEven), 2);
    EXPECT_EQ(ListExt::Remove(list, [](int value) { return value > 9; }), 0);
    EXPECT_EQ(ListExt::RemoveAll(list, IsEven), (List{4, 6}));
    EXPECT_EQ(Oskel::ListExtension::TakeFirst(list), 1);
    EXPECT_THROW(Oskel::ListExtension::TakeFirst(list), std::out_of_range);
}

TEST(Lists, LookUpsAtTheEnds) {
    const List list{1, 2, 3, 4};
    // The item after the last is 0 by default and the first one with wrapping turned on. A value
    // that is not in the list leads to the first item.
    EXPECT_EQ(ListExt::Next(list, 4), 0);
    EXPECT_EQ(ListExt::Next(list, 4, true), 1);
    EXPECT_EQ(ListExt::Next(list, 9), 1);
    // With a key function both the search and the result are in keys: -4 stands for the last item.
    // Here wrapping is the default, and without it the key stays where it is.
    EXPECT_EQ(ListExt::Next(list, -4, std::negate{}), -1);
    EXPECT_EQ(ListExt::Next(list, -4, std::negate{}, false), -4);
    EXPECT_EQ(ListExt::SubList(list, 2, 3), (List{3, 4}));
    // Wrapping goes round once at most: ten items are asked for, but the four there are come back
    // once each.
    EXPECT_EQ(ListExt::SubList(list, 2, 10, true), (List{3, 4, 1, 2}));
    EXPECT_THROW(ListExt::SubList(list, -1), std::out_of_range);
    EXPECT_EQ(ListExt::FindAll(list, IsEven, 1), List{2});
    // 1 and 3 both have the largest remainder, and the earlier one wins.
    EXPECT_EQ(ListExt::MaxBy(list, [](int value) { return value % 2; }), 1);
    EXPECT_EQ(ListExt::MinBy(list, std::identity{}, 1), 0);
    EXPECT_EQ(Oskel::ICollectionExtension::Max(List{}), 0);
    EXPECT_EQ(Sorbel::CoreExtensions::DropLast(list, 9), List{});
}

TEST(Lists, Reshaping) {
    const List list{1, 2, 3};
    EXPECT_EQ(Oskel::ListExtension::ExpandArray({7, 8}, 4, -1), (List{7, 8, -1, -1}));
    EXPECT_THROW(Oskel::ListExtension::ExpandArray({7, 8}, 2, -1), std::invalid_argument);
    EXPECT_EQ(Oskel::ICollectionExtension::First(list, 4), (List{1, 2, 3, 0}));
    // 1 and 3 share the key false. ToMap keeps the later one, while ToListMap in the next line
    // keeps both in order.
    EXPECT_EQ(ListExt::ToMap(list, IsEven).at(false), 3);
    EXPECT_EQ(ListExt::ToListMap(list, IsEven, std::negate{}).at(false), (List{-1, -3}));
    EXPECT_EQ(Sorbel::CoreExtensions::SortRevese(list, std::identity{}), (List{3, 2, 1}));
    EXPECT_EQ(Sorbel::CoreExtensions::Sum(list, std::negate{}), -6);

    std::map<int, int> map{{1, 10}};
    // The key is there, so its 10 stays; the function would have made it -1. For the missing key 2
    // the made value is also stored, as the last line shows.
    EXPECT_EQ(DictionaryExt::GetOrCreate(map, 1, std::negate{}), 10);
    EXPECT_EQ(DictionaryExt::GetOrCreate(map, 2, std::negate{}), -2);
    // Filter judges the key and not the value: 10 is even, but its key 1 is not.
    EXPECT_EQ(DictionaryExt::Filter(map, IsEven), (std::map<int, int>{{2, -2}}));
}
