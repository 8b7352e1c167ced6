/*
 * Covers the small helpers used across the game: timers, wording of durations in several
 * languages, grids, identifiers, enumerations, text and the node tree. The cases are mostly tables
 * of input and expected output, compared one row at a time. Tests that need nodes, frames or a
 * language use the shared fixture, and the pure functions run without it. For the wording tests
 * the language must be set first, because the text is looked up in whichever one is current.
 */
#include <nlohmann/json.hpp>

#include "core/utils/core_extensions.h"
#include "core/utils/extensions.h"
#include "core/utils/game_object_ext.h"
#include "core/utils/game_utils.h"
#include "core/utils/grid.h"
#include "core/utils/id.h"
#include "core/utils/ilse_utils.h"
#include "core/utils/jump_tween_ext.h"
#include "core/utils/kavrin_utils.h"
#include "engine/locale/localization.h"
#include "engine/ui/canvas.h"
#include "support/core_test.h"

using engine::Node;
using engine::TimeSpan;
using engine::Vec2;
using testing::ElementsAre;

class UtilsTest : public EngineTest {
protected:
    Node& node = Node::Create();
    int calls = 0;
};

TEST_F(UtilsTest, ADelayOfZeroRunsInlineAndAKilledOneNever) {
    // No timer is started for a delay of 0, so the returned handle tests false.
    EXPECT_FALSE(Utils::DelayCall(node, 0, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    // The amounts 1, 10 and 100 tell the three calls apart in one number: the final 11 means the
    // inline and the delayed call ran and the killed one did not.
    Utils::DelayCall(node, 0.2f, [&] { calls += 10; });
    Utils::DelayCall(node, 0.2f, [&] { calls += 100; }).Kill();
    Wait(0.15);
    EXPECT_EQ(calls, 1);
    Wait(1);
    EXPECT_EQ(calls, 11);
}

TEST_F(UtilsTest, PollingStopsWhenAnsweredOrTimedOut) {
    // With true as the last argument the question is asked at once. It is answered straight away
    // here, so no timer is left to return.
    EXPECT_FALSE(Utils::IntervalUpdate(
        node, 0.1f, [] { return true; }, true));
    Utils::IntervalUpdate(
        node, 0.1f, [&] { return ++calls == 3; }, false);
    // With false the first question waits for the interval to pass.
    EXPECT_EQ(calls, 0);
    std::vector<bool> timedOut;
    for (const bool answer : {false, true}) {
        Utils::IntervalUpdate(
            node, 0.1f, 0.25f, [answer] { return answer; }, [&](bool late) { timedOut.push_back(late); });
    }
    Wait(2);
    EXPECT_EQ(calls, 3);
    // Ordered by time, not by start. The poll that is answered reports false after its first
    // interval of 0.1 s; the unanswered one, though started first, reports true only after its
    // 0.25 s limit.
    EXPECT_THAT(timedOut, ElementsAre(false, true));
}

TEST_F(UtilsTest, TurnsAndJumpsTakeTheStatedWay) {
    node.SetRotation(-10);
    Utils::RotateZTo(node, 10, 1).SetEase(engine::Ease::Linear);
    JumpTweenExt::DOJump3D(node, {4, 0}, 3.f, 1.f).SetEase(engine::Ease::Linear);
    Wait(0.5);
    // From -10 to 10 the turn goes the long way round, 340 degrees from 350 down to 10, and passes
    // 180 in the middle. The short way would be at 0 there.
    EXPECT_NEAR(node.Rotation(), 180, 6);
    // Halfway along the jump the node is midway to the target and at the full height of 3.
    EXPECT_NEAR(glm::distance(node.Position(), Vec2(2, 3)), 0, 0.2);
}

TEST_F(UtilsTest, RemainingTimeIsToldInTwoUnitsAtMost) {
    // Nothing is told for zero or negative spans. Less than a minute counts as a whole one, a unit
    // of zero is left out, and beside days the minutes are dropped, so 24.5 hours is just "1 day".
    const std::pair<TimeSpan, const char*> cases[] = {
        {{0}, ""},
        {TimeSpan::FromDays(-1), ""},
        {TimeSpan::FromSeconds(30), "1 minute"},
        {TimeSpan::FromMinutes(45), "45 minutes"},
        {TimeSpan::FromMinutes(61), "1 hour 1 minute"},
        {TimeSpan::FromHours(2), "2 hours"},
        {TimeSpan::FromHours(24.5), "1 day"},
        {TimeSpan::FromHours(53), "2 days 5 hours"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(GameUtils::ConvertToDayHours(span), text);
    engine::Global<engine::Localization>().SetLanguage("Arabic");
    // One and two are words without a digit, two being the dual form. From 3 on the digit is
    // written and the noun changes with it. The joining word for "and" is attached to what
    // follows, whether that is a word or a digit.
    const std::pair<TimeSpan, const char*> arabic[] = {
        {TimeSpan::FromMinutes(1), "دقيقة واحدة"},
        {TimeSpan::FromHours(2), "ساعتان"},
        {TimeSpan::FromHours(49), "يومان وساعة واحدة"},
        {TimeSpan::FromHours(50), "يومان وساعتان"},
        {TimeSpan::FromHours(24 * 6 + 23), "6 أيام و23 ساعةً"},
        {TimeSpan::FromHours(24 * 11 + 3), "11 يومًا و3 ساعات"},
        {TimeSpan::FromMinutes(10 * 60 + 12), "10 ساعات و12 دقيقةً"},
    };
    for (const auto& [span, text] : arabic) EXPECT_EQ(GameUtils::ConvertToDayHours(span), text);
}

// Only the dual changes after a preposition: 3 to 10 take a genitive plural, 11 to 99 an accusative singular
// and a hundred a genitive singular wherever they stand.
TEST_F(UtilsTest, ArabicDualsTakeTheGenitiveAfterAPreposition) {
    using enum GameUtils::CountPosition;
    engine::Global<engine::Localization>().SetLanguage("Arabic");
    // One count with its expected day, hour and minute wording, so that the three nouns are tested
    // under the same grammar.
    struct Row {
        int count;
        GameUtils::CountPosition position;
        const char *days, *hours, *minutes;
    };
    const Row rows[] = {
        {1, Alone, "يوم واحد", "ساعة واحدة", "دقيقة واحدة"},
        {1, AfterPreposition, "يوم واحد", "ساعة واحدة", "دقيقة واحدة"},
        {2, Alone, "يومان", "ساعتان", "دقيقتان"},
        {2, AfterPreposition, "يومين", "ساعتين", "دقيقتين"},
        {3, Alone, "3 أيام", "3 ساعات", "3 دقائق"},
        {3, AfterPreposition, "3 أيام", "3 ساعات", "3 دقائق"},
        {11, Alone, "11 يومًا", "11 ساعةً", "11 دقيقةً"},
        {13, AfterPreposition, "13 يومًا", "13 ساعةً", "13 دقيقةً"},
        {100, Alone, "100 يوم", "100 ساعة", "100 دقيقة"},
        {100, AfterPreposition, "100 يوم", "100 ساعة", "100 دقيقة"},
    };
    for (const auto& [count, position, days, hours, minutes] : rows) {
        SCOPED_TRACE(count);
        // The second argument is the smaller unit and is left out when 0. GetHourStr with 0 hours
        // therefore gives the minutes alone.
        EXPECT_EQ(GameUtils::GetTimeStr(count, 0, position), days);
        EXPECT_EQ(GameUtils::GetHourStr(count, 0, position), hours);
        EXPECT_EQ(GameUtils::GetHourStr(0, count, position), minutes);
    }
    EXPECT_EQ(GameUtils::ConvertToDayHours(TimeSpan::FromHours(24 * 2 + 13), AfterPreposition),
              "يومين و13 ساعةً");
    // The position applies to both units: the hours and the minutes each take the genitive dual.
    EXPECT_EQ(GameUtils::ConvertToDayHours(TimeSpan::FromMinutes(2 * 60 + 2), AfterPreposition),
              "ساعتين ودقيقتين");
    EXPECT_EQ(GameUtils::ConvertToDayHours(TimeSpan::FromHours(24 + 2), AfterPreposition),
              "يوم واحد وساعتين");
}

TEST_F(UtilsTest, OtherLanguagesTellTimeAlikeWhereverItStands) {
    using enum GameUtils::CountPosition;
    // In the Russian rows the last digit picks the form, so 22 minutes takes the form of 2, not
    // that of 5. Chinese puts no space between number and unit, but does put one between the two
    // units.
    const std::tuple<const char*, TimeSpan, const char*> rows[] = {
        {"English", TimeSpan::FromHours(24 * 2 + 13), "2 days 13 hours"},
        {"English", TimeSpan::FromMinutes(1), "1 minute"},
        {"Russian", TimeSpan::FromHours(24 * 2 + 5), "2 дня 5 часов"},
        // Hours and minutes in the same words, not one of them cut short.
        {"Russian", TimeSpan::FromMinutes(2 * 60 + 1), "2 часа 1 минута"},
        {"Russian", TimeSpan::FromMinutes(5 * 60 + 22), "5 часов 22 минуты"},
        {"German", TimeSpan::FromHours(24 + 2), "1 Tag 2 Std."},
        {"French", TimeSpan::FromMinutes(2 * 60 + 1), "2 heures 1 minute"},
        {"Vietnamese", TimeSpan::FromHours(24 * 3 + 4), "3 ngày 4 giờ"},
        {"Spanish", TimeSpan::FromHours(24 + 1), "1 día 1 hora"},
        {"Indonesian", TimeSpan::FromMinutes(5 * 60 + 30), "5 jam 30 menit"},
        {"Chinese", TimeSpan::FromHours(24 * 2 + 13), "2天 13小时"},
        {"Portuguese", TimeSpan::FromHours(24 * 2 + 2), "2 dias 2 horas"},
    };
    for (const auto& [language, span, text] : rows) {
        engine::Global<engine::Localization>().SetLanguage(language);
        EXPECT_EQ(GameUtils::ConvertToDayHours(span, Alone), text) << language;
        EXPECT_EQ(GameUtils::ConvertToDayHours(span, AfterPreposition), text) << language;
    }
}

TEST(Utils, TitlesForTracking) {
    // Spaces, dots and underscores stay; the accented letter, the apostrophe and the exclamation
    // mark are dropped, not replaced.
    EXPECT_EQ(GameUtils::RemoveSpecialCharacters("Côte d'Azur_2.0!"), "Cte dAzur_2.0");
    // A leading space disappears and a run of spaces becomes one underscore, but a trailing space
    // still leaves one behind.
    EXPECT_EQ(GameUtils::ToLowerAndNoSpace(" Sunny  Coast "), "sunny_coast_");
}

TEST_F(UtilsTest, GridsTurnClockwiseIfTheyAreSquare) {
    using Grid = Utils::Grid<int>;
    // Provided before the first grid call, because the log lines are part of what is compared.
    auto& log = RecordedGameLog::Provide();
    Grid grid{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    // Turning clockwise makes the first column, read from the bottom up, the first row: 13, 9, 5,
    // 1.
    EXPECT_EQ(Utils::RotateMatrix(grid),
              (Grid{{13, 9, 5, 1}, {14, 10, 6, 2}, {15, 11, 7, 3}, {16, 12, 8, 4}}));
    // Drops whatever the square grid logged, so that the exact comparison below sees just the two
    // lines from the wide one.
    log.lines.clear();
    Grid wide{{1, 2}};
    // A grid that is not square is reported and handed back as it was, which the printed row
    // confirms.
    Utils::PrintValues(Utils::RotateMatrix(wide));
    EXPECT_THAT(log.lines, ElementsAre("[RotateMatrix] Input is invalid", "[1,2]\n"));
    // The shapes differ, two rows of one against one row of two, so the copy is refused.
    EXPECT_FALSE(Kavrin::Utils::Arr2DCopyTo(Grid{{1}, {2}}, wide));
}

TEST(Utils, IdentifiersKnowTheirAncestorsAndNames) {
    using IlseUtils::ID;
    const ID child = ID::TopLevel(1)[2];
    // The parent's number moves up one byte and the child's takes the low one: 1 * 256 + 2 = 258.
    EXPECT_EQ(child.mID, 258u);
    EXPECT_TRUE(child.isa({1}) && child.isa(ID::none));
    // An identifier is not its own ancestor, although the empty one counts as an ancestor.
    EXPECT_FALSE(child.isa(child));
    EXPECT_THROW(ID::TopLevel(0), std::invalid_argument);
    const IlseUtils::IdRegistry registry{"Ids", {{"Top", {1}}}, {{"Inner", {{"Child", child}}, {}}}};
    // Names are searched for in the nested groups too, and the path is built from the registry's
    // own name down. A number found nowhere gives no text.
    EXPECT_EQ(ToString(child, registry), "Ids.Inner.Child");
    EXPECT_EQ(ToString({7}, registry), std::nullopt);
}

TEST_F(UtilsTest, EnumerationsAreWalkedByTheirMembers) {
    // A negative value and a gap between 0 and 5 show that stepping goes from member to member and
    // not by adding 1.
    enum class Step { None = -1, First, Last = 5 };
    EXPECT_EQ(IlseUtils::Next(Step::First), Step::Last);
    EXPECT_EQ(IlseUtils::Next(Step::Last), Step::None);
    EXPECT_EQ(IlseUtils::Next(Step::None), Step::First);
    // 3 is not a member, and stepping from such a value leads to First.
    EXPECT_EQ(IlseUtils::Next(static_cast<Step>(3)), Step::First);
    EXPECT_EQ(Sorbel::EnumUtils::GetDefaultEnum<Step>(), Step::None);
    EXPECT_EQ(Sorbel::CoreExtensions::ToEnum("last", true, Step::None), Step::Last);
    std::set<Step> drawn;
    // If the three members are equally likely, 50 draws miss one of them less than once in a
    // hundred million runs. A number from the gap would make the set too large.
    for (int draw = 0; draw < 50; ++draw) drawn.insert(Sorbel::EnumUtils::GetRandomEnum<Step>());
    EXPECT_THAT(drawn, ElementsAre(Step::None, Step::First, Step::Last));
}

TEST(Utils, TextsAndColours) {
    using namespace Sorbel::CoreExtensions;
    // A space goes before the capital inside a word, but a capital that already follows a space
    // gets no second one.
    EXPECT_EQ(AddSpaces("HelloWorld Again"), "Hello World Again");
    EXPECT_EQ(FindStringInsideBrackets("a [b c] d"), "b c");
    // Red is limited to 1 and gives FF, green is 0.5 * 255 = 127.5 cut down to 7F, and alpha is
    // left out.
    EXPECT_EQ(ToHex({2, 0.5f, 0, 0.2f}), "#FF7F00");
    // Alpha is given on the 0 to 255 scale: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(SetAlpha({}, 51).a, 0.2f);
    EXPECT_EQ(Utils::FormatCurrency(1234567), "1,234,567");
    // The digits are joined and everything between them is skipped, so a version reads as one
    // number.
    EXPECT_EQ(Kavrin::Utils::GetNumberInString("v1.2.3"), 123);
    EXPECT_EQ(ObjectToString("Box", nlohmann::ordered_json::parse(R"({"lid": null, "sides": [4]})")),
              "<b>Box</b>\n\nVariables:\nlid - NULL\nsides\n    Element 0 - 4\n");
}

TEST_F(UtilsTest, NodeHelpersReachTheWholeSubtree) {
    Node& root = Build(R"({"Canvas": {}, "children": [{"name": "panel", "size": [200, 100], "children": [
        {"name": "point", "children": [{"name": "leaf", "anchor": "fill", "active": false, "layer": "Own"}]}]}]})");
    const engine::Handle<Node> leaf = root.FindDescendant("leaf");
    EXPECT_EQ(Kavrin::Utils::GetTopMostCanvas(*leaf), root.Get<engine::Canvas>());
    // The leaf fills a parent that states no size, and gets the panel's 200 by 100. Measured
    // around the centre, its corner is at (-100, -50).
    EXPECT_EQ(Utils::GetRect(leaf.Get(), leaf->Parent()), engine::Rect::FromSize({-100, -50}, {200, 100}));
    // The recursive form reaches inactive nodes too and replaces a layer the node had set itself.
    GameObjectExt::SetLayer(root, "Overlay", true);
    EXPECT_EQ(leaf->Layer(), "Overlay");

    GameObjectExt::RemoveAllChildren(root);
    // Added in the same frame as the removal. Just the children present at that call may go, so
    // the newcomer has to survive the frame.
    Node& newcomer = Node::Create("new", &root);
    Frames();
    EXPECT_THAT(root.Children(), ElementsAre(&newcomer));
}

TEST(Extensions, FindFallsBackAndForeachCountsItsElements) {
    const std::vector numbers{4, 7, 9};
    EXPECT_EQ(Extensions::Find(numbers, [](int number) { return number > 4; }), 7);
    // None of the numbers is zero, so nothing matches and the given fallback comes back.
    EXPECT_EQ(Extensions::Find(numbers, std::logical_not(), -1), -1);

    std::vector<int> products;
    // The index comes first and starts at 0: 0 * 4, 1 * 7, 2 * 9. Without a function, as in the
    // next call, nothing happens.
    Extensions::Foreach(numbers, [&products](int index, int number) { products.push_back(index * number); });
    Extensions::Foreach(numbers, nullptr);
    EXPECT_THAT(products, ElementsAre(0, 7, 18));
}
