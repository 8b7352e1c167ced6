/*
 * Shows the state of one number through the style of its label and the circle around it. The stage
 * highlights it, selects it on a tap and resets it once its pair is crossed out.
 */
#include "playable/tutorial/stage_one/playable_block_stage_one.h"

#include "engine/layout/binding.h"
#include "engine/ui/label.h"
#include "playable/tutorial/stage_one/draw_circle.h"
#include "playable/tutorial/stage_one/playable_game_stage_one.h"

namespace PlayableAds::Tutorial {
namespace {

constexpr int PLAIN_WEIGHT = 600;
constexpr int HIGHLIGHT_WEIGHT = 900;
// As a part of the font size.
constexpr float HIGHLIGHT_OUTLINE = 0.16f;

}  // namespace

REGISTER_COMPONENT(PlayableBlockStageOne);

void PlayableBlockStageOne::Describe(engine::Fields& fields) {
    fields("_drawCircle", _drawCircle)("_txtNumber", _txtNumber);
}

void PlayableBlockStageOne::SetNumber(int number) {
    Number = number;
    _txtNumber->SetText(std::to_string(number));
    Highlight(false);
}

void PlayableBlockStageOne::SetSelected(bool selected, float speed) {
    if (!selected) return _drawCircle->ClearDraw();
    // The bold style means "tap me", so it goes as soon as the circle starts.
    Highlight(false);
    _drawCircle->StartDraw(speed);
}

void PlayableBlockStageOne::Highlight(bool on) {
    // Starts from the current style, so only weight and outline change. At size 50 the outline is
    // 8.
    engine::TextStyle style = _txtNumber->Style();
    style.weight = on ? HIGHLIGHT_WEIGHT : PLAIN_WEIGHT;
    style.outline = on ? HIGHLIGHT_OUTLINE * style.size : 0;
    _txtNumber->SetStyle(style);
}

void PlayableBlockStageOne::ResetBlock() {
    Highlight(false);
    _drawCircle->ClearDraw();
    IsEnable = false;
}

void PlayableBlockStageOne::DestroyBlock() {
    // The grid's entry is cleared first, while the block can still give its position.
    PlayableGameStageOne::Ins()->RemoveBlock(GridPos());
    GetNode().Destroy();
}

}  // namespace PlayableAds::Tutorial
