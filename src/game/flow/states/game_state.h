#pragma once

#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"

class InGameHUD;
class ZoGameBoardUI;

/// What the five states share: their manager, and the parts of the game that they were last bound to.
class GameState : public IGameState, public engine::Object {
public:
    void Refresh() override { _ref = _manager->GetData(); }
    void SetController(IFSMController& controller) final {
        _manager = &dynamic_cast<GameManager&>(controller);
    }

protected:
    GameManager& Manager() const { return *_manager; }
    GameMode Mode() const { return _manager->CurrenGameMode; }
    /// False once that game has been released or replaced; the accessors below then must not be used.
    bool HasGame() const { return _ref && _ref.Get() == _manager->GetGameRef(); }
    GameRef& Ref() const { return *_ref; }
    ZoGameBoardLogic& Logic() const { return _ref->BoardLogic; }
    ZoGameBoardUI& View() const { return *_ref->BoardUI(); }
    InGameHUD& Hud() const { return *_ref->InGameHUD; }

    /// The player can go on without an add-row.
    bool HasMoveOrIsClear() const { return Logic().FindHint() || Logic().IsClearStage(); }

private:
    GameManager* _manager = nullptr;
    engine::Handle<GameRef> _ref;
};
