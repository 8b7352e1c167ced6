#include "presentation/tutorial/tutorial_board.h"

#include "core/events/event_dispatch.h"
#include "engine/draw/graphic.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "game/board/zo_game_board_logic.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/common/play.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

using namespace engine;

namespace {

constexpr float FIRST_BOARD_DELAY = 0.1f;
constexpr float NEXT_BOARD_DELAY = 1.5f;
constexpr float HAND_DELAY = 1.25f;
// The player finds this pair with the frames alone.
constexpr int STEP_WITHOUT_HAND = 4;

}  // namespace

REGISTER_COMPONENT(TutorialBoard);

void TutorialBoard::Describe(Fields& fields) {
    fields("board", _board)("tutorialHand", _tutorialHand)("handSpr", _handSpr);
}

void TutorialBoard::SetTutorialBoard(const BoardGrid& next) {
    const bool empty = _board->IsBoardEmpty();
    if (empty && Play::Rules()) _board->SetBoard(Play::Rules()->CreateEmptyBoard());
    tween::Delay(*this, empty ? FIRST_BOARD_DELAY : NEXT_BOARD_DELAY, [this, empty, cells = next.ToList()] {
        if (!empty) Kavrin::EventDispatch::RaiseEvent(Play::DISABLE_TUTORIAL_SCROLL);
        LayOut(cells);
    });
}

void TutorialBoard::LayOut(const CellList& cells) {
    _board->Append(cells, false).OnComplete([this] {
        if (ZoTutorialController* controller = _board->TutorialController()) controller->CompleteOne();
    });
}

void TutorialBoard::SetTutorialHint(const ZoBoardItemData& cell1, const ZoBoardItemData& cell2, int step) {
    _board->EnableHint(cell1, cell2);
    const Handle<ZoBoardItem> first = _board->DynamicBoard().Get(cell1.x, cell1.y);
    const Handle<ZoBoardItem> second = _board->DynamicBoard().Get(cell2.x, cell2.y);
    if (!_tutorialHand || !first || !second) return;
    tween::Delay(_handRun, HAND_DELAY, [this, first, second, step] {
        const ZoTutorialController* controller = _board->TutorialController();
        if (!controller || controller->CurrentTutorialIndex() != step || step == STEP_WITHOUT_HAND) return;
        StartHand(first->obj->GetNode().Position(), second->obj->GetNode().Position());
    });
}

void TutorialBoard::StartHand(Vec2 first, Vec2 second) {
    DisableTutorialHand();
    Node& hand = *_tutorialHand;
    hand.SetPosition(first);
    hand.SetLocalScale(1);
    hand.SetActive(true);
    _handSpr->SetAlpha(0);

    const Sequence loop(_handRun);
    const auto appendTap = [&] {
        loop.Append(tween::Fade(*_handSpr, 1, 0.25f).SetEase(Ease::InQuad))
            .Append(tween::Scale(hand, 1.2f, 0.15f))
            .Append(tween::Scale(hand, 1, 0.15f))
            .Join(tween::Fade(*_handSpr, 0, 0.5f).SetEase(Ease::InQuad));
    };
    appendTap();
    loop.Append(tween::Move(hand, second, 0.1f).SetEase(Ease::InQuad));
    appendTap();
    loop.AppendInterval(0.15f).SetLoops(-1);
}

void TutorialBoard::DisableTutorialHand() {
    _handRun.Renew();
    if (_tutorialHand) _tutorialHand->SetActive(false);
}

void TutorialBoard::SetHighlightItem(int fromX, int toX, int fromY, int toY, bool on) {
    _board->DynamicBoard().ForEach([=](const Handle<ZoBoardItem>& item, int x, int y) {
        if (x < fromX || x > toX || y < fromY || y > toY) return;
        if (on) {
            item->obj->SetLayerOverlay();
        } else {
            item->obj->ResetLayerDefault();
        }
        item->obj->SetVisibleBGFrameTut(on);
    });
}
