/*
 * Drives the running game by what is on screen: reads the buttons, dialogs and board, chooses a
 * tap and checks the game's health afterwards. A broken expectation is thrown as a DriveError that
 * carries the situation, so a run ends at the first one. GoToTab relies on GoHome, GoHome repeats
 * StepBack, and StepBack can fall back on MakeMove to play a tutorial to its end. The loops here
 * count their rounds and let game time pass in each, so that a stuck game ends in an error rather
 * than a hang.
 */
#include "play/endurance/endurance_test.h"

#include <cstdlib>

#include <fmt/ranges.h>

#include "balance/greedy_player.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/tabs/tab_system.h"

namespace {

// With 0.1 and 30 seconds AwaitCalmly looks 300 times, waits after each look, and gives up when
// the next one fails too.
constexpr double GLANCE_SECONDS = 0.1;
constexpr double STEP_SECONDS = 0.5;
constexpr int PATIENCE_SECONDS = 30;
// A step lasts at least STEP_SECONDS, so 150 of them give the game 75 seconds or more. The quiet
// steps count towards this as well.
constexpr int MAX_STEPS_HOME = 150;
/// Longer than the pauses between the steps of what the home screen announces and celebrates.
constexpr int QUIET_STEPS = 4;

/// The most direct first.
constexpr std::array WAYS_OUT{"ad_close", "cancel", "close", "home", "skip", "continue", "later", "confirm"};

// These belong to the home screen, so one that is open during a game has been left behind.
// GAME_DIALOGS is the reverse.
constexpr std::array HOME_DIALOGS{DialogType::DailyTutorial,   DialogType::ConfirmDaily,
                                  DialogType::ContinueJourney, DialogType::JourneyCompleted,
                                  DialogType::UnlockJourney,   DialogType::CollectBadge,
                                  DialogType::UnlockEvent,     DialogType::EventCompleted};
constexpr std::array GAME_DIALOGS{DialogType::Win, DialogType::GameOver, DialogType::Revive,
                                  DialogType::CustomTheme, DialogType::MechanicTutorial};

// The comparisons add up as 0 or 1, which gives 0, 1 or 2.
int GemsIn(const HintPair& pair) {
    return (pair.from.tileType == TileType::Gem) + (pair.to.tileType == TileType::Gem);
}

}  // namespace

void EnduranceTest::TearDown() {
    const char* picture = std::getenv("TESSALY_SHOT");
    if (picture && HasFailure() && IsRunning()) Shot(picture);
    GameTest::TearDown();
}

// The text completes "Expected ...", so callers pass a phrase such as "the tutorial to end". It is
// built even when the condition holds.
void EnduranceTest::Require(bool holds, const std::string& what) const {
    if (!holds) throw DriveError("Expected " + what + ". " + Situation());
}

void EnduranceTest::CheckHealth() {
    ClearTrace();
    const std::vector<std::string> errors = TakeErrors();
    if (!errors.empty()) throw DriveError(fmt::format("Errors: {}. {}", errors, Situation()));
    const std::optional<GameLook> game = LookAtGame();
    const auto isOpen = [](DialogType type) { return DialogManager::Instance().IsShowedDialog(type); };
    const bool isStranded =
        game ? std::ranges::any_of(HOME_DIALOGS, isOpen) : std::ranges::any_of(GAME_DIALOGS, isOpen);
    // A replayed tutorial only covers the screen that it was started from.
    Require(!isStranded || ScreenName() == "TutorialGameScreen", "no dialog to outlast its screen");
    // Tiles and rules are compared only on a ready board; until then they may differ without an
    // error.
    if (!game || !game->ready) return;
    if (game->shown != game->board) {
        throw DriveError(fmt::format("The rules hold {} but the tiles show {}", game->board, game->shown));
    }
    // A tutorial's board is exempt: it may be won or cleared and still be ready.
    const GameManager& manager = GameManager::Ins();
    Require(manager.TutorialController() || !(manager.IsWinCurrentMode() || manager.IsClearStage()),
            "a ready board to be neither won nor cleared");
}

// The condition is tried before the limit, so one that comes true at the last glance still passes.
// It runs once a glance and may act as well as look: some callers tap buttons in it.
void EnduranceTest::AwaitCalmly(const std::string& what, const std::function<bool()>& condition) {
    for (int glance = 0; !condition(); ++glance) {
        Require(glance * GLANCE_SECONDS < PATIENCE_SECONDS, what);
        Wait(GLANCE_SECONDS);
    }
}

void EnduranceTest::AwaitTurn() {
    // A lone "theme" button is a lesson that waits for a tap, so the board would not become ready
    // by waiting.
    const auto teachesThemes = [] { return Buttons() == std::vector<std::string>{"theme"}; };
    // Most waits are short, and for those it is not worth searching the scene.
    WaitUntil(IsBoardReady, STEP_SECONDS);
    // This also ends when the game has gone or a question is open, so callers must still ask
    // IsBoardReady before they move.
    AwaitCalmly("the board to become ready",
                [&] { return IsBoardReady() || !LookAtGame() || HasQuestion() || teachesThemes(); });
    CheckHealth();
}

// StepBack presses a button that stands alone, which works only if the advertisements' own buttons
// are not counted.
std::vector<std::string> EnduranceTest::Buttons() {
    std::vector<std::string> ids = AnsweringButtons();
    std::erase_if(ids, [](const std::string& id) { return id == "ad_banner" || id == "ad_audio"; });
    return ids;
}

bool EnduranceTest::HasQuestion() const {
    return engine::Runtime::Current().TopOverlay() ||
           std::ranges::any_of(Dialogs(), [](const std::string& name) { return name != "Effect"; });
}

bool EnduranceTest::IsAtHome() const {
    return ScreenName() == "PortalScreen" && !HasQuestion();
}

bool EnduranceTest::IsBoardReady() {
    const std::optional<GameLook> game = LookAtGame();
    return game && game->ready;
}

std::optional<std::array<CellPos, 2>> EnduranceTest::ChoosePair() {
    const GameManager& manager = GameManager::Ins();
    if (const ZoTutorialController* tutorial = manager.TutorialController())
        return tutorial->GetPairIndexes();
    std::vector<HintPair> pairs = balance::AllPairs(manager.GetGameRef()->BoardLogic.Board());
    // Neither the search for the maximum nor the throw of the dice below can work on an empty
    // list.
    if (pairs.empty()) return std::nullopt;
    const int mostGems = GemsIn(std::ranges::max(pairs, {}, GemsIn));
    // Pairs with 0, 1, 2 and 2 gems leave the last two to choose from. If none has a gem, the
    // maximum is 0 and all of them stay.
    std::erase_if(pairs, [&](const HintPair& pair) { return GemsIn(pair) < mostGems; });
    const HintPair pair = dice.Pick(pairs);
    return std::array{CellPos::Of(pair.from), CellPos::Of(pair.to)};
}

void EnduranceTest::MakeMove() {
    const auto pair = ChoosePair();
    if (GameManager::Ins().TutorialController()) {
        // In a tutorial a booster that answers goes before the pair, and using it is the whole
        // move.
        for (const char* booster : {"hint", "add"}) {
            if (HasButton(booster)) return Tap(booster);
        }
    } else if (!pair) {
        // A ready board with no pair and no add-row left should have ended the game.
        Require(Look().adds > 0, "a game without a pair or an add-row to be lost");
        if (HasButton("add")) Tap("add");
    }
    // Waiting here lets time pass for callers that try again in a loop.
    if (!pair || !FindTile(pair->front().x, pair->front().y)) return Wait(GLANCE_SECONDS);
    for (const CellPos cell : *pair) {
        // Each cell is looked up just before its tap, since the first tap may already have changed
        // the board.
        if (FindTile(cell.x, cell.y)) TapCell(cell.x, cell.y);
    }
}

void EnduranceTest::StepBack() {
    const std::vector<std::string> buttons = Buttons();
    // The order of WAYS_OUT decides, not that of the buttons: with "continue" and "close" on
    // screen this finds "close".
    const auto* wayOut = std::ranges::find_first_of(WAYS_OUT, buttons);
    // This must come before the general search, which would prefer "cancel" to "confirm" and so
    // stay in the tutorial.
    if (HasDialog("Common") && HasButton("confirm")) {
        Tap("confirm");  // the tutorial's "Skip?"
    } else if (wayOut != WAYS_OUT.end()) {
        Tap(*wayOut);
    } else if (ScreenName() == "TutorialGameScreen" && IsBoardReady()) {
        MakeMove();
    } else if (buttons.size() == 1 && buttons.front() != "ad_skip") {
        // A single unknown button is taken for the way on. If nothing fits, the step only waits.
        Tap(buttons.front());
    }
    Wait(STEP_SECONDS);
}

void EnduranceTest::GoHome() {
    for (int step = 0, quiet = 0; quiet < QUIET_STEPS; ++step) {
        Require(step < MAX_STEPS_HOME, "a way to a home screen that answers");
        if (IsAtHome()) {
            if (HasButton("hide_hint")) Tap("hide_hint");
            Wait(STEP_SECONDS);
            // Home must still be undisturbed after the wait. Four such steps in a row make two
            // quiet seconds; anything that pops up starts the count again.
            quiet = IsAtHome() && (HasButton("tab_home") || HasButton("tab_score")) ? quiet + 1 : 0;
        } else {
            quiet = 0;
            StepBack();
        }
        CheckHealth();
    }
}

void EnduranceTest::GoToTab(const std::string& id) {
    constexpr int MAX_DIVERSIONS = 5;
    const auto isShown = [&] {
        // The page that is really open decides, not the tap, and no tab found counts as not shown.
        const Tab* tab = TabSystem::Ins()->FindTabWithName(TabSystem::Ins()->CurrentTab);
        return tab && tab->btn->GetNode().Id() == id;
    };
    GoHome();
    for (int attempt = 0; !isShown(); ++attempt) {
        Require(attempt < MAX_DIVERSIONS, id + " to open its page");
        Tap(id);
        // A dialog may have swallowed the tap or opened after it. GoHome clears it away, and the
        // loop then looks again and taps once more if needed.
        GoHome();
    }
}
