/*
 * Draws a block of the mini game from its number, its selection, its enabled state and the current
 * theme. SetNumber picks the look, and SetSelected redraws it from the stored fields, also when
 * the theme changes. DestroyBlock reports back to the game, whose grid must let go of the block.
 */
#include "playable/minigame/playable_block.h"

#include "core/events/event_dispatch.h"
#include "data/content/game_defines_data.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "playable/common/effects.h"
#include "playable/minigame/playable_game.h"
#include "presentation/common/play.h"

namespace Playable {
namespace {

using Kavrin::GameDefinesData;

constexpr engine::Color GREY{0.5f, 0.5f, 0.5f, 1};

}  // namespace

REGISTER_COMPONENT(PlayableBlock);

void PlayableBlock::Describe(engine::Fields& fields) {
    fields("_numberRef", _numberRef)("_spriteNumber", _spriteNumber)("_spriteBlock", _spriteBlock);
    fields("_highlightSpr", _highlightSpr);
}

void PlayableBlock::OnEnable() {
    // Setting the same selection again fetches the picture and the number's colour from the new
    // theme.
    const auto followTheme = [this] { SetSelected(_isSelected); };
    Kavrin::EventDispatch::AddEvent(*this, followTheme, Play::UPDATE_THEME);
}

void PlayableBlock::OnDisable() {
    Kavrin::EventDispatch::RemoveEvent(*this);
}

void PlayableBlock::SetNumber(int number) {
    Number = number;
    _spriteNumber->SetPicture(_numberRef.Item(number));
    // Drawn once and kept, so that selecting the block or changing the theme doesn't switch it to
    // another variant. SetSelected reads it, so it has to come first.
    _numTextureRand = engine::Global<engine::Random>().Range(0, GameDefinesData::NumBlock());
    SetSelected(false);
}

void PlayableBlock::SetSelected(bool selected) {
    _isSelected = selected;
    _spriteBlock->SetPicture(GameDefinesData::Ins().GetBlock(_numTextureRand, selected));
    TintNumber();
    engine::LogInfo(engine::Format("GridPos X:{0} Y:{1}", GridPos().x, GridPos().y));
}

void PlayableBlock::SetEnable(bool enable) {
    IsEnable = enable;
    TintNumber();
}

void PlayableBlock::TintNumber() const {
    _spriteNumber->SetColor(IsEnable ? GameDefinesData::Ins().CurrentTheme().ThemeNumberColor : GREY);
}

void PlayableBlock::Highlight(bool on) {
    PlayableAds::SetGlowing(*_highlightSpr, on);
}

void PlayableBlock::MoveDown(int offset) {
    // Read before the base call, which changes the cell at once.
    const engine::IntVec2 last = GridPos();
    NumberBlock::MoveDown(offset);
    engine::LogInfo(
        engine::Format("LastGrid:{0},{1} new = {2},{3}", last.x, last.y, GridPos().x, GridPos().y));
}

void PlayableBlock::DestroyBlock() {
    // The emptied cell is what UpdateGrid counts as a hole. It is found by GridPos, so that must
    // match the block's place in the grid.
    PlayableGame::Ins()->RemoveBlock(GridPos());
    GetNode().Destroy();
}

}  // namespace Playable
