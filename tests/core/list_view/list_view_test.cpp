#include "core/list_view/list_view.h"

#include "engine/base/screen.h"
#include "support/engine_test.h"

using engine::Node;
using engine::Vec2;
using testing::ElementsAre;

namespace {

// Its item is its height.
struct HeightRow final : ItemView {
    using ItemView::ItemView;
    void SetData(const std::any& item, int /*index*/, int /*count*/) override {
        node->SetSize({100, std::any_cast<int>(item)});
    }
    float GetPrefferedSize() const override { return node->Size().y; }
};

struct PullRecorder final : IPullHandler {
    float GetPullingLimit() override { return 100; }
    void OnBeginPulling() override { story += '('; }
    void OnEndPulling() override { story += ')'; }
    void OnPulling(float pulled) override { value = pulled; }
    void OnActionPerformed() override { story += '!'; }
    std::string story;
    float value = 0;
};

class ListViewTest : public EngineTest {
protected:
    ListViewTest() {
        list.Init(
            true, content.Child(0), [](Node& row) { return std::make_unique<HeightRow>(row); }, pull);
    }

    // Where the rows on show begin.
    std::set<int> Offsets() {
        Frames();
        std::set<int> offsets;
        for (const Node* row : content.Children()) {
            if (row->IsActive()) offsets.insert(static_cast<int>(-row->AnchoredPosition().y));
        }
        return offsets;
    }

    Node& view =
        Build(R"({"Canvas": {}, "children": [{"size": [100, 400], "ScrollView": {"content": "content"},
        "children": [{"name": "content", "anchor": "fill-top", "pivot": [0.5, 1],
                      "children": [{"name": "row", "anchor": "top", "pivot": [0.5, 1]}]}]}]})")
            .Child(0);
    Node& content = view.Child(0);
    ListView& list = view.Add<ListView>();
    std::shared_ptr<PullRecorder> pull = std::make_shared<PullRecorder>();
};

}  // namespace

TEST_F(ListViewTest, RowsAreMeasuredAgainAfterEveryChange) {
    list.AddData({10, 20, 30});
    EXPECT_THAT(Offsets(), ElementsAre(0, 10, 30));
    list.AddDataAt(5, 1);
    EXPECT_THAT(Offsets(), ElementsAre(0, 10, 15, 35));
    list.SetData(0, 100);
    EXPECT_THAT(Offsets(), ElementsAre(0, 100, 105, 125));
    list.RemoveData({0, 2});
    EXPECT_THAT(Offsets(), ElementsAre(0, 5));
    EXPECT_EQ(content.Size().y, 35);

    list.SetData(-1, 1);
    list.RemoveData({2});
    EXPECT_THAT(TakeErrors(), ElementsAre("index out of bounds", "index out of bounds"));
    list.ClearData();
    EXPECT_THAT(Offsets(), ElementsAre());
}

TEST_F(ListViewTest, ALongListReusesAFewRows) {
    list.AddData(std::vector<std::any>(1000, 150));
    EXPECT_THAT(Offsets(), ElementsAre(0, 150, 300));
    list.ScrollToEnd(0.5f);
    Wait(0.6);
    EXPECT_THAT(Offsets(), ElementsAre(149550, 149700, 149850));
    EXPECT_LE(content.ChildCount(), 5);
}

TEST_F(ListViewTest, OnlyAFullPullPerformsItsAction) {
    list.AddData(std::vector<std::any>(10, 150));
    Frames();
    const Vec2 middle = engine::Screen().Size() / 2.f;
    for (const auto& [distance, value] : {std::pair{50, 0.5}, {300, 1.0}}) {
        Press(middle);
        Move(middle - Vec2(0, distance));
        EXPECT_NEAR(pull->value, value, 0.01);
        Release();
        Wait(0.5);
    }
    EXPECT_EQ(pull->story, "()(!)");
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.1);
}
