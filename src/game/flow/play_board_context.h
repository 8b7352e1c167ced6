#pragma once

#include "game/board/board_context.h"

struct GameRef;

/// Answers the board rules from the player's records, the configuration and the game's HUD.
class PlayBoardContext final : public BoardContext {
public:
    explicit PlayBoardContext(const GameRef& game) : _game(game) {}

    engine::Random& Random() override;
    void Log(const std::string& line) override;
    int RowsInView() const override;
    int NumberOfColors() const override;
    bool IsTutorialPlaying() const override;

    int BeginFill(GameMode mode, int drawnSeed) override;
    DealSettings BeginDeal(GameMode mode) override;
    const LevelDesign* ChooseDesign(GameMode mode) override;
    GemSupply Gems() const override;

    int NumAdds() const override;
    void SetNumAdds(int count) override;
    int DefaultAdds() const override;
    bool IsGoalReached(GameMode mode) const override;

private:
    const GameRef& _game;
    /// Asked before the fill seeds the generator, because the question itself re-seeds it.
    bool _usesFixedLayout = false;
};
