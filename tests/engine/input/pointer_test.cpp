/*
 * Sends presses, moves, wheel and keys through the engine's input to nodes built from layout text,
 * and checks which of them react. The fixture's one counter collects the signals a test connects
 * to it, so an unchanged count proves that nothing more fired.
 */
#include "engine/input/input.h"
#include "engine/layout/binding.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The middle of a canvas of 1242 by 2688 units.
constexpr Vec2 CENTER{621, 1344};

struct DragSurface : Component, DragHandler {
    // Lets a press go on to what lies beneath, here the tile, instead of keeping it.
    bool SharesPresses() const override { return true; }
    void OnEndDrag(const PointerEvent& /*event*/) override { ++ended; }
    int ended = 0;
};
REGISTER_COMPONENT(DragSurface);

class Pointer : public EngineTest {
protected:
    Node& BuildCanvas(const std::string& children) {
        return Build(R"({"Canvas": {}, "children": [)" + children + "]}");
    }
    void Count(Signal<>& signal) {
        signal.Connect(runtime, [this] { ++count; });
    }

    int count = 0;
};

TEST_F(Pointer, AButtonClicksOnlyWhenReachedReleasedInsideAndInteractable) {
    // The cover comes after the button and so lies above it, but stays out of play until it is
    // switched on.
    const Node& canvas = BuildCanvas(R"({"name": "button", "size": 200, "Button": {}, "CanvasGroup": {}},
        {"name": "cover", "active": false, "anchor": "fill", "Box": {"blocksPointer": true}})");
    Node& button = *canvas.Find("button");
    Count(button.Get<Button>()->OnClick);
    Tap(button);
    EXPECT_EQ(count, 1);

    // Four attempts that must not click: released outside, not interactable, covered between press
    // and release, and covered from the start.
    Press(CENTER);
    Move({0, 0});
    Release();
    button.Get<CanvasGroup>()->interactable = false;
    Tap(button);
    button.Get<CanvasGroup>()->interactable = true;
    Press(CENTER);
    canvas.Find("cover")->SetActive(true);
    Release();
    Tap(button);
    EXPECT_EQ(count, 1);
}

TEST_F(Pointer, OnePressReachesTileAndSurfaceAndItsEndReachesThemSwitchedOff) {
    // The tile has no canvas: it stands in the world, behind the surface that fills the screen.
    Node& tile = Build(R"({"size": 1, "Collider": {}})");
    Node& surface = BuildCanvas(R"({"anchor": "fill", "DragSurface": {}})").Child(0);
    Count(tile.Get<Collider>()->OnPress);
    Count(tile.Get<Collider>()->OnRelease);

    Press(CENTER);
    Move(CENTER + Vec2(0, 300));
    // Both are switched off in mid-press and must still hear its end, or they would stay pressed.
    // The count of 2 is one press and one release.
    tile.SetActive(false);
    surface.SetActive(false);
    Release();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(surface.Get<DragSurface>()->ended, 1);

    tile.SetActive(true);
    // Unlike the surface, this box keeps the press from the tile.
    BuildCanvas(R"({"anchor": "fill", "Box": {"blocksPointer": true}})");
    Tap(tile);
    EXPECT_EQ(count, 2);
}

TEST_F(Pointer, AScrollViewTakesThePressFromItsButtonGlidesAndStopsAtItsEnds) {
    // The content is 2000 high in a view of 600, so it can travel from 0 to 2000 - 600 = 1400.
    const Node& canvas =
        BuildCanvas(R"({"size": 600, "Mask": {}, "ScrollView": {"content": "content"}, "children": [
        {"name": "content", "anchor": "top", "pivot": [0.5, 1], "size": [600, 2000], "Button": {}}]})");
    auto& view = *canvas.GetInChildren<ScrollView>();
    Count(view.Content().Get<Button>()->OnClick);

    Press(CENTER);
    // Five steps of 40 make 200, and the content follows the pointer one to one.
    for (int step = 1; step <= 5; ++step) Move(CENTER + Vec2(0, 40 * step));
    EXPECT_NEAR(view.Content().AnchoredPosition().y, 200, 0.1);
    Release();
    Wait(3);
    // It went on past the 200 of the drag after the release.
    EXPECT_GT(view.Content().AnchoredPosition().y, 300);
    EXPECT_EQ(count, 0);

    Global<Input>().Scroll(CENTER, {0, -50});
    Frames();
    EXPECT_NEAR(view.Content().AnchoredPosition().y, 1400, 0.1);
    // 400 above the middle is outside the view, which ends at 300, though the content itself
    // reaches that far.
    Press(CENTER + Vec2(0, 400));
    Release();
    EXPECT_EQ(count, 0) << "the mask hides that part of the content";
}

TEST_F(Pointer, ATextInputTakesWholeCharactersOnceTapped) {
    Node& node =
        BuildCanvas(R"({"size": 400, "Label": {}, "TextInput": {"label": ".", "characterLimit": 3}})")
            .Child(0);
    auto& input = Global<Input>();
    // Typed before the tap, so it must be dropped; the frame lets it be handled first.
    input.Type("no");
    Frames();
    Tap(node);
    // The limit of 3 keeps "да!". Two backspaces remove "!" and the two-byte "а" whole, and Enter
    // adds a line break.
    input.Type("да!?");
    input.PressKey(Key::Backspace);
    input.PressKey(Key::Backspace);
    input.PressKey(Key::Enter);
    Frames();
    EXPECT_EQ(node.Get<TextInput>()->Text(), "д\n");
}

}  // namespace
}  // namespace engine
