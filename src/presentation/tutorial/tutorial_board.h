#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/board/board_grid.h"
#include "presentation/common/engine_fwd.h"
#include "presentation/common/renewable_owner.h"

class ZoGameBoardUI;

/// What the tutorial adds to the board view: the boards of its phases, highlighted tiles and the hand.
class TutorialBoard : public engine::Component {
public:
    /// Lays the board out and then completes the controller's step.
    void SetTutorialBoard(const BoardGrid& next);
    /// Frames both cells; a little later the hand taps them in turn, if `step` is still current.
    void SetTutorialHint(const ZoBoardItemData& cell1, const ZoBoardItemData& cell2, int step);
    void DisableTutorialHand();
    void SetHighlightItem(int fromX, int toX, int fromY, int toY, bool on);

    void Describe(engine::Fields& fields) override;

private:
    void LayOut(const CellList& cells);
    void StartHand(engine::Vec2 first, engine::Vec2 second);

    engine::Handle<ZoGameBoardUI> _board;
    engine::Handle<engine::Node> _tutorialHand;
    engine::Handle<engine::Graphic> _handSpr;
    RenewableOwner _handRun;
};
