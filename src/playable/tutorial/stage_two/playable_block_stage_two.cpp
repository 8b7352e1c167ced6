/*
 * Shows one number tile of stage two, with its selected picture, its glow and the line that
 * flashes from it to another cell. It also holds the rule for which two numbers match. The line's
 * pieces are short-lived copies of a template, and the block keeps handles to them so that a new
 * flash can replace one still running.
 */
#include "playable/tutorial/stage_two/playable_block_stage_two.h"

#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/label.h"
#include "playable/common/effects.h"
#include "playable/tutorial/stage_two/playable_game_stage_two.h"

namespace PlayableAds::Tutorial {
namespace {

constexpr int PAIR_SUM = 10;
constexpr float CONNECTOR_SECONDS = 0.4f;

}  // namespace

REGISTER_COMPONENT(PlayableBlockStageTwo);

void PlayableBlockStageTwo::Describe(engine::Fields& fields) {
    fields("_bg", _bg)("_spriteBlock", _spriteBlock)("_highlightSpr", _highlightSpr);
    fields("_txtNumber", _txtNumber)("hintConnector", _hintConnector);
    fields("_spSelectedBlock", _spSelectedBlock);
}

void PlayableBlockStageTwo::SetNumber(int number) {
    Number = number;
    _txtNumber->SetText(std::to_string(number));
    // Whatever picture is showing now is kept as the normal one, so this must run before the first
    // SetSelected and not while the block is selected.
    _spNormalBlock = _spriteBlock->GetPicture();
}

void PlayableBlockStageTwo::SetSelected(bool selected) {
    _spriteBlock->SetPicture(selected ? _spSelectedBlock : _spNormalBlock);
}

void PlayableBlockStageTwo::Highlight(bool on) {
    SetGlowing(*_highlightSpr, on);
}

void PlayableBlockStageTwo::HideUI() {
    Highlight(false);
    _txtNumber->GetNode().SetActive(false);
    _bg->SetActive(false);
}

void PlayableBlockStageTwo::ResetBlock() {
    Highlight(false);
    SetSelected(false);
    IsEnable = false;
}

bool PlayableBlockStageTwo::IsCanMerge(const PlayableBlockStageTwo& other) const {
    // Two different blocks of 5 match, but a 5 does not match itself. Equal numbers such as 2 and
    // 2 do not, and positions are not looked at here.
    return Number + other.Number == PAIR_SUM && this != &other;
}

void PlayableBlockStageTwo::FlashConnector(const std::vector<ConnectorPiece>& pieces) {
    // Pieces that finished fading have destroyed themselves, hence the check on the handle. An
    // empty list of pieces just removes the old line.
    for (const auto& earlier : std::exchange(_connectors, {})) {
        if (earlier) earlier->Destroy();
    }
    for (const ConnectorPiece& piece : pieces) {
        engine::Node& copy = _hintConnector->Clone(&GetNode());
        copy.SetLocalPosition(piece.position);
        copy.SetRotation(piece.angle);
        // Stretched along its length alone, so the line keeps its thickness. Three cells to the
        // right come as a length of 3.2.
        copy.SetLocalScale({piece.length, 1});
        copy.SetActive(true);
        engine::Graphic& line = *engine::Handle(copy.Get<engine::Graphic>());
        line.SetAlpha(0);
        // The piece fades in over 0.4 seconds and vanishes at full strength, which makes the
        // flash.
        engine::tween::Fade(line, 1, CONNECTOR_SECONDS).OnComplete([&copy] { copy.Destroy(); });
        _connectors.emplace_back(copy);
    }
}

void PlayableBlockStageTwo::DestroyBlock() {
    // Done before the node goes, so the grid does not keep an entry for a destroyed block.
    PlayableGameStageTwo::Ins()->RemoveBlock(GridPos());
    GetNode().Destroy();
}

}  // namespace PlayableAds::Tutorial
