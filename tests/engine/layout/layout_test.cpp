/*
 * Builds nodes from layout text and checks the outcome: how styles, parameters and includes merge,
 * how faults are reported, and where anchors and groups put things. Layouts defined under a path
 * can be included or loaded by later ones. Anchors are checked straight after building, whereas
 * groups are given a frame first.
 */
#include "engine/draw/box.h"
#include "engine/layout/prefab.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Layout = EngineTest;

TEST_F(Layout, IncludesStylesParametersAndRepeatsCombine) {
    DefineLayout("hd/styles",
                 R"({"values": {"red": "#F00"}, "styles": {"round": {"size": 50, "Box": {"radius": 9}}}})");
    // The parameter's "none" is a default that the including node replaces with "hi". The colour
    // pairs a named value with an alpha.
    DefineLayout("part", R"({"params": {"text": "none"}, "style": "round", "Box": {"color": ["$red", 0.5]},
        "children": [{"name": "label", "Label": {"text": "$text", "size": 20}}]})");
    const Node& root =
        Build(R"({"children": [{"repeat": 2, "name": "day_$number", "include": "part", "with": {"text": "hi"},
        "Box": {"edge": 3}, "children": [{"name": "label", "Label": {"size": 30}}, {"name": "extra"}]}]})");

    // Repeats are numbered from 1, so the second of two is day_2.
    const Node& second = *root.Find("day_2");
    EXPECT_EQ(second.Size(), Vec2(50));
    EXPECT_EQ(second.Get<Box>()->GetColor(), (Color{1, 0, 0, 0.5f}));
    // Fields of one component merge: the radius comes from the style, the edge from the including
    // node.
    EXPECT_EQ(second.Get<Box>()->Style(), (BoxStyle{.radius = 9, .edge = 3}));
    // A child with the same name is merged into the part's own and one with a new name is added,
    // hence two. The label keeps the text from the part but takes size 30 over 20.
    ASSERT_EQ(second.ChildCount(), 2);
    EXPECT_EQ(second.Child(0).Get<Label>()->Text(), "hi");
    EXPECT_EQ(second.Child(0).Get<Label>()->Style().size, 30);
}

TEST_F(Layout, AFaultIsReportedWithItsFileNodeAndKey) {
    // Each pair holds the faulty keys and a piece of the message expected for them. The last
    // leaves its bracket open, so the text cannot even be parsed.
    const std::pair<std::string, std::string> faults[] = {
        {R"("Box": {"radius": "wide"})", R"(node "root/bad", key "Box.radius": expected a number)"},
        {R"("Box": {"radios": 1})", R"(key "Box.radios": there is no such field)"},
        {R"("Bax": {})", R"(key "Bax": there is no such component)"},
        {R"("anchor": "north")", R"(key "anchor": unknown anchor "north")"},
        {R"("Toggle": {"whenOn": "nobody"})", R"(key "Toggle.whenOn": there is no node "nobody")"},
        {R"("TextInput": {"label": "root"})", R"("root" has no Label)"},
        {R"("style": "plain")", R"(node "bad", key "style": there is no style "plain")"},
        {R"("include": "absent")", R"(key "include": there is no layout absent)"},
        {R"("size": [1,)", "parse error"},
    };
    for (int index = 0; const auto& [keys, message] : faults) {
        // A path for each fault, so that the message can be checked for naming the right file,
        // such as fault0.json.
        const std::string path = "fault" + std::to_string(index++);
        DefineLayout(path, R"({"name": "root", "children": [{"name": "bad", )" + keys + "}]}");
        EXPECT_FALSE(Prefab::Load(path).Instantiate());
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::StartsWith(path + ".json"),
                                                                      testing::HasSubstr(message))));
    }
    // A failed layout leaves no half-built nodes in the scene.
    EXPECT_EQ(Scene::Current().Root().ChildCount(), 0);
}

TEST_F(Layout, AnchorsResolveAtOnceAndReparentingKeepsTheChosenPlace) {
    Node& canvas = Build(R"({"Canvas": {}, "children": [
        {"name": "bar", "anchor": "fill-top", "margin": [100, 0, 42, 0], "size": [0, 200], "at": [0, -100], "children": [
            {"name": "dot", "anchor": "right", "at": [-50, 0], "size": 20}]}]})");
    Node& dot = *canvas.Find("bar/dot");
    // The canvas is 1242 wide; less margins of 100 and 42 that is 1100.
    EXPECT_EQ(canvas.Find("bar")->Size(), Vec2(1100, 200));
    const Vec2 place = dot.Position();
    // Measured from the canvas's centre: the bar's right edge is at 621 - 42, the dot 50 further
    // in, and the bar's middle 100 below the top.
    EXPECT_NEAR(glm::distance(canvas.WorldToLocal(place), Vec2(621 - 42 - 50, 1344 - 100)), 0, 0.01);

    dot.SetParent(nullptr, KeepPlace::World);
    EXPECT_NEAR(glm::distance(dot.Position(), place), 0, 1e-4);
    // Away from the canvas the dot keeps the canvas's scale, about 0.0112, or it would suddenly
    // look far larger.
    EXPECT_NEAR(dot.WorldScale().x, 30.22 / 2688, 1e-6);
}

TEST_F(Layout, ACopyRefersToItsOwnNodesButSharesOutsideOnes) {
    Node& root = Build(R"({"children": [{"name": "outside"},
        {"name": "switch", "Toggle": {"whenOn": "on", "whenOff": "outside"}, "children": [{"name": "on"}]}]})");
    // "on" lies within the cloned branch, so the copy refers to its own; "outside" does not, so
    // both toggles share it.
    const Node& copy = root.Find("switch")->Clone(&root);
    copy.Get<Toggle>()->SetOn(true);
    EXPECT_TRUE(copy.Find("on")->IsActive());
    EXPECT_FALSE(root.Find("switch/on")->IsActive());
    EXPECT_FALSE(root.Find("outside")->IsActive());
}

TEST_F(Layout, GroupsPlaceActiveChildrenAndFitAroundThem) {
    const Node& row = Build(R"({"LayoutGroup": {"spacing": 10, "padding": 5, "fitWidth": true}, "children": [
        {"size": 20}, {"size": 99, "active": false}, {"size": [40, 10]}]})");
    const Node& grid = Build(
        R"({"LayoutGroup": {"direction": "Grid", "columns": 2}, "children": [{"repeat": 3, "size": 10}]})");
    Frames();
    // 5 + 20 + 10 + 40 + 5 = 80: the inactive child takes neither width nor spacing. The centres
    // follow from the left edge at -40: -40 + 5 + 10 = -25, and -40 + 5 + 20 + 10 + 20 = 15.
    EXPECT_EQ(row.Size().x, 80);
    EXPECT_EQ(row.Child(0).LocalPosition(), Vec2(-25, 0));
    EXPECT_EQ(row.Child(2).LocalPosition(), Vec2(15, 0));
    // The third cell opens the second row, left of and below the grid's centre.
    EXPECT_EQ(grid.Child(2).LocalPosition(), Vec2(-5, -5));
}

TEST_F(Layout, ALabelShrinksBeforeItOverflowsAndHidesItsTags) {
    auto& label = *Build(R"({"size": [300, 60], "Label": {"size": 50, "wrap": false}})").Get<Label>();
    // "<3" is not a tag and must stay in the text.
    label.SetText("<b>Fifteen</b> <color=#F00>letters</color> <3");
    EXPECT_EQ(label.PlainText(), "Fifteen letters <3");
    EXPECT_FALSE(label.Overflows());
    // One unit above the width of 300 leaves room for rounding.
    EXPECT_LE(label.PreferredSize().x, 301);
    label.SetText("A text that is far too long for so small a box");
    EXPECT_TRUE(label.Overflows());
}

}  // namespace
}  // namespace engine
