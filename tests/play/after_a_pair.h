#pragma once

#include <array>
#include <ostream>

#include "support/level_test.h"

// The kinds of pair that earn something beyond their own points, and a fixture that brings a game to the
// moment before one and plays it through.

enum class Pair {
    ClassicRow,
    ClassicTwoRows,
    AddThenRow,
    HintThenRow,
    ClassicStage,
    ReviveThenStage,
    ClassicLoss,
    /// A row that holds a wood block, which the pair counts as it takes the row.
    WoodRow,
    Tutorial,
    GemStage,
    LevelWin,
    /// The saved last level of the first journey, one point short of its target: the pair wins it and the
    /// journey's badge.
    LastJourneyLevel,
};

struct PairCase {
    const char* name;
    Pair pair;
    Kind kind{GamePlay::None, GameMode::Classic};
};

inline void PrintTo(const PairCase& pairCase, std::ostream* out) {
    *out << pairCase.name;
}

/// Stopped in every way and started again, as well as read from the store after a bare kill.
inline constexpr PairCase RESTARTED_KINDS[] = {
    {"ClassicRow", Pair::ClassicRow},
    {"ClassicStage", Pair::ClassicStage},
    {"ClassicLoss", Pair::ClassicLoss},
    {"Tutorial", Pair::Tutorial},
    {"JourneyGemStage", Pair::GemStage, {GamePlay::Journey, GameMode::Gem}},
    {"JourneyScoreWin", Pair::LevelWin, {GamePlay::Journey, GameMode::Score}},
    {"JourneyBlockWin", Pair::LevelWin, {GamePlay::Journey, GameMode::Block}},
    {"JourneyGemWin", Pair::LevelWin, {GamePlay::Journey, GameMode::Gem}},
    {"DailyWin", Pair::LevelWin, {GamePlay::Daily, GameMode::Score}},
    {"EventScoreWin", Pair::LevelWin, {GamePlay::SpecialEvent, GameMode::Score}},
    {"EventGemWin", Pair::LevelWin, {GamePlay::SpecialEvent, GameMode::Gem}},
};

/// Only read from the store: starting again after every stop costs too much for what they add.
inline constexpr PairCase KILLED_KINDS[] = {
    {"ClassicTwoRows", Pair::ClassicTwoRows},
    {"AddThenRow", Pair::AddThenRow},
    {"HintThenRow", Pair::HintThenRow},
    {"ReviveThenStage", Pair::ReviveThenStage},
    {"JourneyWoodRow", Pair::WoodRow, {GamePlay::Journey, GameMode::Block}},
    {"JourneyIceWin", Pair::LevelWin, {GamePlay::Journey, GameMode::Score, SubGameMode::Ice}},
    {"JourneyLastLevel", Pair::LastJourneyLevel, {GamePlay::Journey, GameMode::Score}},
};

class AfterAPair : public LevelTest, public testing::WithParamInterface<PairCase> {
protected:
    /// Everything that a pair earns is due within its first second; after that only the view moves.
    static constexpr int FIRST_SECOND = 60;

    /// Brings a new game to the moment before the pair; the first call also finds how many pairs of a
    /// level come before the one that wins it.
    void Arrange();
    /// The two tiles of the pair, in the order they are tapped.
    std::array<CellPos, 2> PairCells() const;
    void TakeThePair();
    /// The view has caught up with the pair: the board is ready again, or the result or the tutorial's
    /// closing dialog shows.
    bool IsSettled() const;
    /// Plays the pair through, and answers how many frames that took.
    int PlayOn();
    /// A level is won by the last of several pairs; the ones before it only bring the win closer.
    bool IsTheWinStillAhead() const;
    /// The board of each of those pairs. On a wood level each breaks a block in a row that goes while the
    /// board stays, the winning pair's too.
    Rows BoardThatBringsTheWinCloser() const;
    bool IsAWoodWin() const;
    /// The winning one included; known once PlayOn has run.
    int PairsOfTheLevel() const { return _pairsBeforeTheWin + 1; }
    /// After a pair that did not win the level: the board of the next one.
    void ArrangeTheNextPair();
    bool ClearsTheStage() const;
    /// As on a new machine.
    void StartOver();

private:
    void ContinueTheLastJourneyLevel();
    void PlayTutorialToItsLastPair();

    int _pairsBeforeTheWin = 0;
};

/// The ways in which a play starts. Each writes the emptied slot, the counters set back, the new deal and
/// the records that say what is being played, and is stored as one state.
enum class Start {
    /// Play on the page of a journey, the event or the daily challenge.
    Level,
    /// Play on a day of the calendar before today, once its video has been watched.
    PastDay,
    ClassicNewGame,
    /// Continue on the dialog of a level that was left unfinished.
    Continue,
    /// Retry on the dialog of a lost level.
    Restart,
    /// Next on the dialog of a won level.
    NextLevel,
    Revive,
};

struct StartCase {
    const char* name;
    Start start;
    Kind kind{GamePlay::None, GameMode::Classic};
};

inline void PrintTo(const StartCase& startCase, std::ostream* out) {
    *out << startCase.name;
}

inline constexpr StartCase STARTS[] = {
    {"JourneyScore", Start::Level, {GamePlay::Journey, GameMode::Score}},
    {"JourneyIce", Start::Level, {GamePlay::Journey, GameMode::Score, SubGameMode::Ice}},
    {"JourneyBlock", Start::Level, {GamePlay::Journey, GameMode::Block}},
    {"JourneyGem", Start::Level, {GamePlay::Journey, GameMode::Gem}},
    {"EventScore", Start::Level, {GamePlay::SpecialEvent, GameMode::Score}},
    {"EventGem", Start::Level, {GamePlay::SpecialEvent, GameMode::Gem}},
    {"Daily", Start::Level, {GamePlay::Daily, GameMode::Score}},
    {"PastDay", Start::PastDay, {GamePlay::Daily, GameMode::Score}},
    {"ClassicNewGame", Start::ClassicNewGame},
    {"JourneyContinue", Start::Continue, {GamePlay::Journey, GameMode::Score}},
    {"Restart", Start::Restart, {GamePlay::Journey, GameMode::Score}},
    {"NextLevel", Start::NextLevel, {GamePlay::Journey, GameMode::Score}},
    /// The next level is of another mode.
    {"EventNextLevel", Start::NextLevel, {GamePlay::SpecialEvent, GameMode::Score}},
    {"Revive", Start::Revive, {GamePlay::Journey, GameMode::Gem}},
};

class AtAStart : public LevelTest, public testing::WithParamInterface<StartCase> {
protected:
    /// Brings the game to the moment before the tap that starts the play, with every record stored as it
    /// stands, and answers its button.
    std::string ArrangeTheStart();

private:
    std::string ArrangeTheTap();
};
