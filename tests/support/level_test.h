#pragma once

#include <ostream>

#include "data/types/game_mode.h"
#include "support/game_test.h"

struct LevelData;

/// A kind of level: where it is played, and its rules.
struct Kind {
    GamePlay play;
    GameMode mode;
    SubGameMode subMode = SubGameMode::None;
};

void PrintTo(const Kind& kind, std::ostream* out);

/// A GameTest whose player has every kind of play open.
class LevelTest : public GameTest {
protected:
    /// At home, with the next level of that kind the one to play.
    void Prepare(const Kind& kind);
    /// From the home screen, as far as the button that starts or continues the game.
    void PressPlay();
    /// From the home screen to the page of the level.
    void OpenLevelPage();
    /// Prepares, then starts the level and waits for its board.
    void Enter(const Kind& kind);
    void DismissAnnouncements();

private:
    // The tab that is already open does not answer.
    void OpenTab(const std::string& id);
    bool Fits(const LevelData* level) const;
    void SkipToLevel() const;

    Kind _kind{};
};
