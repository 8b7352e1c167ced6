/*
 * Puts pooled frames on tiles and keeps each under its tile's id and its kind, so a later call can
 * find it again. A hint is stored as two cells, and SetHintFrames looks up their tiles anew
 * whenever it shows or hides them. Frames go back to the pool as their map entries are removed,
 * which keeps the two in step.
 */
#include "presentation/board/board_hints.h"

#include "engine/layout/binding.h"
#include "game/flow/game_manager.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_game_animation.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

using namespace engine;

namespace {

// The tutorial's look takes precedence, even on a gem.
ChooseFrame HintFrameOf(const ZoBoardItemData& cell) {
    if (ZoTutorialController::IsTutorialPlaying()) return ChooseFrame::HintTutorial;
    return cell.tileType == TileType::Gem ? ChooseFrame::GemHint : ChooseFrame::Hint;
}

}  // namespace

REGISTER_COMPONENT(BoardHints);

void BoardHints::Describe(Fields& fields) {
    fields("board", _board)("choseFrameTemplate", _choseFrameTemplate);
}

void BoardHints::OnCreate() {
    _chooseFramePool = Pooling<ZoChooseFrame>::GetPooling(
        [this] { return _choseFrameTemplate->GetNode().Clone(&GetNode()).Get<ZoChooseFrame>(); });
}

void BoardHints::SetEnableChooseFrame(ZoBoardItem& item, bool enable, ChooseFrame kind) {
    const Key key(item.GetId(), kind);
    if (enable) {
        // Creates an empty entry if there is none, so enabling twice reuses the frame instead of
        // taking a second.
        Handle<ZoChooseFrame>& frame = _chooseFrames[key];
        if (!frame) frame = _chooseFramePool->GetFreeObject();
        frame->SetFrame(kind, *item.obj);
        frame->ShowOn(*item.obj);
    } else if (const auto shown = _chooseFrames.find(key);
               kind == ChooseFrame::Swap && shown != _chooseFrames.end() && shown->second) {
        // A swap frame shrinks before it goes, and keeps its entry until the animation completes.
        ZoGameAnimation::ZoNumberScaleAnimation(shown->second->GetNode(), 0, Ease::OutQuad)
            .Link(*this)
            .OnComplete([this, key] { ReleaseFrame(key); });
    } else {
        ReleaseFrame(key);
    }
}

void BoardHints::ReleaseFrame(Key key) {
    // Does nothing for a key without an entry, so releasing twice does no harm.
    if (const auto entry = _chooseFrames.extract(key)) _chooseFramePool->GetBack(entry.mapped());
}

void BoardHints::ReleaseFrames(std::initializer_list<ChooseFrame> kinds) {
    // Walks a copy, because ReleaseFrame erases from the map and would invalidate the iterator.
    for (const auto& [key, frame] : std::map(_chooseFrames)) {
        if (std::ranges::find(kinds, key.second) != kinds.end()) ReleaseFrame(key);
    }
}

void BoardHints::ReleaseAllNumberFrame() {
    // The pool exists only after OnCreate, and a reset may come earlier.
    if (_chooseFramePool) _chooseFramePool->GetBackAll();
    _chooseFrames.clear();
}

void BoardHints::ReleaseAllNumberFrame(ChooseFrame kind) {
    ReleaseFrames({kind});
    if (kind == ChooseFrame::Hint) ReleaseFrames({ChooseFrame::HintTutorial, ChooseFrame::GemHint});
}

void BoardHints::Reset() {
    ReleaseAllNumberFrame();
    _hintHighlightTiles.clear();
}

void BoardHints::EnableHint(ZoBoardItemData cell1, ZoBoardItemData cell2) {
    _board->ReleaseAllChosenTile();
    _hintHighlightTiles = {cell1, cell2};
    SetHintFrames(true);
    _board->View().ScrollToLine(cell1.y);
}

void BoardHints::DisableHintHighlight() {
    SetHintFrames(false);
    _hintHighlightTiles.clear();
    GameManager::Ins().SetCanGetNewHint(true);
}

void BoardHints::SetHintFrames(bool enable) {
    for (const ZoBoardItemData& cell : _hintHighlightTiles) {
        // A cell whose tile is gone is passed over.
        if (const auto item = _board->DynamicBoard().Get(cell.x, cell.y)) {
            SetEnableChooseFrame(*item, enable, HintFrameOf(cell));
        }
    }
}

// Releases by kind, so a call for one tile clears its partner's frame too; the stored cells
// remain.
void BoardHints::DisableHint(const ZoBoardItem& item) {
    const auto carries = [&](ChooseFrame kind) { return _chooseFrames.contains({item.GetId(), kind}); };
    if (carries(ChooseFrame::Hint) || carries(ChooseFrame::GemHint)) {
        ReleaseFrames({ChooseFrame::Hint, ChooseFrame::GemHint});
    }
    if (carries(ChooseFrame::HintTutorial)) ReleaseFrames({ChooseFrame::HintTutorial});
}
