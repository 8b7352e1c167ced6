/*
 * Plays show and hide transitions on a single element and counts how often they report back to the
 * view that owns them. MakeView builds the view from a fragment of JSON and hooks both callbacks
 * to counters; the tests then call Show or Hide, let time pass and read the counters and the
 * element. The view and element pointers are null until MakeView has run.
 */
#include "core/transitions/ui_view.h"

#include "core/transitions/ui_transition_scale.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

using Kavrin::UITransitionScene::UIView;
using Kavrin::UITransitionScene::UIViewManager;

class UIViewTest : public EngineTest {
protected:
    // A view around one element with these components.
    void MakeView(const std::string& components) {
        // The fragment is spliced in after a comma, so it must hold at least one JSON field. It
        // may mix components with plain node fields such as "active" or "scale".
        view = Build(R"({"UIView": {"ViewName": "tab"}, "children": [{"at": [5, 7], "size": 100, )" +
                     components + "}]}")
                   .Get<UIView>();
        view->OnShowAction = [this] { ++shown; };
        view->OnHideAction = [this] { ++hidden; };
        element = &view->GetNode().Child(0);
    }

    UIView* view = nullptr;
    engine::Node* element = nullptr;
    int shown = 0;
    int hidden = 0;
};

TEST_F(UIViewTest, AnOvershootingSlideCountsAsShownOnceWhereItTurns) {
    MakeView(R"("UITransitionMove": {"showType": "FromBottom", "hideType": "ToBottom", "EaseShow": "OutBack",
                                     "DurationShow": 1})");
    view->Show();
    // The slide puts the element at its starting point inside Show itself, before a frame has
    // passed.
    EXPECT_EQ(element->LocalPosition().y, -200);
    Wait(0.4);
    EXPECT_EQ(shown, 0);
    Wait(0.35);
    // With OutBack the element passes its resting place and comes back. The callback comes at the
    // turn, between 0.4 s and 0.75 s, and not again when the full second is over.
    EXPECT_EQ(shown, 1);
    Wait(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(element->LocalPosition(), engine::Vec2(5, 7));

    view->Hide(true);
    Wait(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_GT(element->LocalPosition().y, 2688);
}

TEST_F(UIViewTest, HidingToTheRightNeverTellsTheView) {
    MakeView(R"("UITransitionMove": {"hideType": "ToRight"})");
    // The argument decides whether the element is switched off: false leaves it active, true
    // deactivates it.
    view->Hide(false);
    EXPECT_TRUE(element->IsActive());
    view->Hide(true);
    EXPECT_FALSE(element->IsActive());
    view->Show();
    EXPECT_TRUE(element->IsActive());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
}

TEST_F(UIViewTest, ScaleAndFadeEachRunTheCallback) {
    MakeView(R"("active": false, "scale": 2, "CanvasGroup": {}, "UITransitionScale": {},
                "UITransitionCanvasFade": {"DurationHide": 0.8})");
    view->Show();
    Wait(1);
    // Two transitions sit on the element and both run the view's callback, so one Show counts
    // twice.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(element->LocalScale().x, 2);
    // For hiding, the total is the fade's own 0.8 s; the scale transition running beside it adds
    // nothing.
    EXPECT_EQ(view->GetTotalTimeForAnim(false), 0.8f);

    view->Hide(true);
    Wait(1);
    EXPECT_EQ(hidden, 2);
    EXPECT_FALSE(element->Get<engine::CanvasGroup>()->blocksPointer);
    // ForceHide on one transition outlasts the hide: the next Show leaves the element inactive.
    element->Get<UITransitionScale>()->ForceHide();
    view->Show();
    EXPECT_FALSE(element->IsActive());
}

TEST_F(UIViewTest, TheIrisSizesItsMask) {
    MakeView(R"("CanvasGroup": {}, "UITransitionCanvasScale": {"mask": "."})");
    view->Show();
    Wait(1);
    // The mask path "." means the element itself, so its own size is what changes: 0 once shown,
    // 1000 once hidden.
    EXPECT_EQ(element->Size().x, 0);
    view->Hide(true);
    Wait(1);
    EXPECT_EQ(element->Size().x, 1000);
    EXPECT_EQ(shown + hidden, 2);
}

TEST_F(UIViewTest, CanvasTransitionsWithoutAGroupDoNothing) {
    MakeView(R"("UITransitionCanvasFade": {}, "UITransitionCanvasScale": {"mask": "."})");
    view->Hide(true);
    view->Show();
    Wait(1);
    EXPECT_EQ(shown + hidden, 0);

    EXPECT_EQ(UIViewManager::Instance().GetView("tab"), view);
    view->GetNode().SetActive(false);
    // A view can be looked up by name while its node is active; switching the node off takes it
    // out of reach.
    EXPECT_EQ(UIViewManager::Instance().GetView("tab"), nullptr);
}
