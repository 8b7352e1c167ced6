/*
 * Tests the dialog manager, two of its dialogs and the action queue on layouts, without starting a
 * game. The manager keeps the open dialogs as a stack: showing puts one on top, and closing takes
 * the top one away. A dialog type has either one reusable instance or, if its layout says so,
 * further copies that are destroyed on closing. Showing and hiding take time, so the tests wait
 * between a call and its result.
 */
#include "screens/dialogs/dialog_manager.h"

#include "engine/draw/graphic.h"
#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screens/dialogs/dialog_common.h"
#include "screens/dialogs/dialog_loading.h"
#include "screens/dialogs/stack_action.h"
#include "support/engine_test.h"

namespace {

class DialogTest : public EngineTest {
protected:
    static constexpr DialogType SINGLE = DialogType::Setting;
    static constexpr DialogType MULTI = DialogType::Effect;

    // The layouts have to be defined before a test asks for a dialog. The frame rests at y = 40
    // rather than 0, so that a slide which ends at the origin is noticed.
    DialogTest() {
        DefineLayout("hd/dialogs/dialog_setting", R"({"include": "hd/parts/dialog",
            "BaseDialog": {"canvasGroup": ".", "darkPanel": "shade", "contentFrame": "frame"},
            "children": [{"name": "frame", "at": [0, 40]}]})");
        DefineLayout("hd/dialogs/dialog_effect", R"({"BaseDialog": {"isMultiInstances": true}})");
    }

    // The name has to exist in the dialog's layout, as the result is dereferenced at once.
    static engine::Node& Part(const BaseDialog& dialog, std::string_view name) {
        return *dialog.GetNode().FindDescendant(name);
    }

    DialogManager& dialogs = DialogManager::Instance();
};

TEST_F(DialogTest, SlidesInAndOutAndAnnouncesBothOnTheWay) {
    BaseDialog& dialog = *dialogs.GetDialog(SINGLE);
    EXPECT_FALSE(dialogs.IsShowingDialog(SINGLE));
    std::string announced;
    dialog.OnShowTweenCompleted.Connect(dialog, [&] { announced += "in "; });
    dialog.OnHideTweenCompleted.Connect(dialog, [&] { announced += "out"; });

    dialogs.ShowDialog(SINGLE);
    // The frame starts two heights of 2688 below its place and has not moved yet, because no frame
    // has passed.
    EXPECT_EQ(Part(dialog, "frame").AnchoredPosition().y, -2 * 2688);
    Wait(0.15);
    EXPECT_EQ(announced, "");
    Wait(0.4);
    EXPECT_EQ(announced, "in ");
    EXPECT_FLOAT_EQ(Part(dialog, "frame").AnchoredPosition().y, 40);
    EXPECT_GT(Part(dialog, "shade").Get<engine::Graphic>()->Alpha(), 0.5f);

    dialog.Close();
    Wait(0.4);
    EXPECT_EQ(announced, "in out");
    // The two questions differ during the exit: IsShowedDialog is false once the dialog is
    // closing, while IsShowingDialog stays true until it has gone, a little after the
    // announcement.
    EXPECT_TRUE(dialogs.IsShowingDialog(SINGLE));
    EXPECT_FALSE(dialogs.IsShowedDialog(SINGLE));
    Wait(0.2);
    EXPECT_FALSE(dialogs.IsShowingDialog(SINGLE));
}

TEST_F(DialogTest, ReopenedDuringItsExitItStaysOpen) {
    BaseDialog& dialog = *dialogs.ShowDialog(SINGLE);
    Wait(1);
    dialog.Hide(true);
    // Short enough to be still within the exit. The two seconds after Show outlast it, so an old
    // exit that went on running would have hidden the dialog by then.
    Wait(0.2);
    dialog.Show(true);
    Wait(2);
    EXPECT_TRUE(dialogs.IsShowingDialog(SINGLE));
    EXPECT_FLOAT_EQ(Part(dialog, "frame").AnchoredPosition().y, 40);
}

TEST_F(DialogTest, ClosePopsTheTopAndDestroysOnlyCopies) {
    // Handles are used because one of the dialogs gets destroyed: its handle then turns false,
    // where a plain pointer would dangle.
    const engine::Handle<BaseDialog> single = dialogs.ShowDialog(SINGLE);
    const engine::Handle<BaseDialog> cached = dialogs.ShowDialog(MULTI);
    const engine::Handle<BaseDialog> copy = dialogs.ShowDialog(MULTI);
    ASSERT_NE(copy, cached);

    // The stack is single, cached, copy. Close takes the top whichever dialog it is called on, so
    // here the copy goes and single stays.
    single->Close();
    Frames();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(single->IsShowed());

    // Showing single again moves it to the top instead of adding it twice: after it and cached
    // have gone, the second Pop finds nothing.
    dialogs.ShowDialog(SINGLE);
    cached->Close();
    EXPECT_FALSE(single->IsShowed());
    EXPECT_TRUE(dialogs.Pop());
    Frames();
    EXPECT_FALSE(cached->IsShowed());
    EXPECT_FALSE(dialogs.Pop());
    EXPECT_EQ(dialogs.ShowDialog(19), nullptr);
    EXPECT_EQ(dialogs.GetDialog(static_cast<DialogType>(26)), nullptr);
}

TEST_F(DialogTest, ARemovedLoadingDialogTakesItsDelayedHideWithIt) {
    auto* first = dialogs.GetDialog<DialogLoading>(DialogType::Loading);
    first->ShowWithDuration("Wait", 1);
    EXPECT_EQ(Part(*first, "text").Get<engine::Label>()->Text(), "Wait");
    // The hide is due one second after showing. If it outlived the removed dialog, it would close
    // the new one during the wait of two seconds; first must not be used from here on.
    dialogs.Remove(DialogType::Loading);

    dialogs.ShowDialog(DialogType::Loading);
    Wait(2);
    EXPECT_TRUE(dialogs.IsShowingDialog(DialogType::Loading));
    // The counterpart: on a dialog that stays, the delayed hide does arrive.
    dialogs.GetDialog<DialogLoading>(DialogType::Loading)->HideWithDuration(1);
    Wait(2);
    EXPECT_FALSE(dialogs.IsShowingDialog(DialogType::Loading));
}

TEST_F(DialogTest, TheCommonDialogRunsAnAnswerOnce) {
    auto& dialog = *dialogs.GetDialog<DialogCommon>(DialogType::Common);
    int agreed = 0;
    // Without a handler for the second answer its button is hidden, even though it was given a
    // text.
    dialog.Setup(
        "Sure?", "", [&] { ++agreed; }, nullptr, "Yes", "No");
    dialog.Show(true);
    EXPECT_FALSE(Part(dialog, "no").IsActive());
    Part(dialog, "yes").Get<engine::Button>()->Click();
    // No frame passes between the two clicks, so the dialog is still on its way out when the
    // second arrives, and the answer must not run again.
    Part(dialog, "yes").Get<engine::Button>()->Click();
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(dialog.IsShowed());
}

TEST_F(DialogTest, TheCommonDialogsButtonsReadAsTheLanguageDoes) {
    auto& dialog = *dialogs.GetDialog<DialogCommon>(DialogType::Common);
    const auto directions = [&dialog] {
        std::vector<bool> rightToLeft;
        for (const char* button : {"yes", "no"}) {
            const auto* label = Part(dialog, button).GetInChildren<engine::Label>(engine::Search::All);
            rightToLeft.push_back(label->Style().rightToLeft);
        }
        return rightToLeft;
    };
    auto& localization = engine::Global<engine::Localization>();
    // Arabic comes first so that English has to undo it on the same dialog; Setup is what applies
    // the direction.
    for (const auto& [language, rightToLeft] : {std::pair{"Arabic", true}, {"English", false}}) {
        localization.SetLanguage(language);
        dialog.Setup(
            "", "", nullptr, [] {}, "OK", "No");
        // Parentheses make a vector of two equal values, one for each button.
        EXPECT_EQ(directions(), std::vector<bool>(2, rightToLeft)) << language;
    }
}

TEST_F(DialogTest, QueuedActionsRunOneAtATime) {
    StackAction& queue = StackAction::Instance();
    std::string ran;
    queue.Enqueue([&] { ran += 'a'; });
    // The action releases itself and then still reads its captured name, so the queue must keep a
    // running action alive until it returns. The name is long so that it is likely to live on the
    // heap.
    queue.Enqueue([&, name = std::string("b, which releases itself, ")] {
        queue.Dequeue();
        ran += name;
    });
    EXPECT_EQ(ran, "a");
    // The first call releases a, which starts b, and b releases itself; the second finds the queue
    // empty and must do no harm. Therefore c runs as soon as it is added.
    queue.Dequeue();
    queue.Dequeue();
    queue.Enqueue([&] { ran += 'c'; });
    EXPECT_EQ(ran, "ab, which releases itself, c");
}

}  // namespace
