#pragma once

#include "engine/tween/tween.h"
#include "game/flow/states/game_state.h"

/// Waits for the player and turns taps into a selection or a pair. Every way to lose leads back here, so its
/// entry is the one place that finds a loss.
class FSMChooseNumber final : public GameState {
public:
    void OnBegin(IGameState* lastState) override;
    void OnEnd(IGameState* /*nextState*/) override { Manager().SetEnableInput(false); }
    void OnPause(bool isPause) override { Manager().SetEnableInput(!isPause); }
    void Refresh() override;

private:
    void OnChooseNumber(ZoBoardItem& tile);
    void OnNormalChoose(ZoBoardItem& tile);
    bool CheckCombinate(const ZoBoardItem& it1, const ZoBoardItem& it2);
    void ReleaseAllChoose();

    void TakePair(ZoBoardItem& first, ZoBoardItem& second, const HintPair& cells);
    void RefusePair(ZoBoardItem& first, ZoBoardItem& second);
    /// Empty unless the two values pair and tiles in play lie between them.
    engine::Sequence ShakeNumberBetweenTwoItems(const ZoBoardItem& first, const ZoBoardItem& second,
                                                float duration);
    void EndShake();
    void CheckHandHint();

    engine::Handle<ZoBoardItem> _lastChose;
    bool _checkShowHandHint = false;
};
