/*
 * Plays a short, random visit to the game, then quits and starts it again on what it saved. All
 * choices come from one generator seeded with the input's fingerprint, so that the same input
 * leads to the same choices. Take runs the loop: Step plays on the board when a game is ready and
 * taps a button otherwise, and CheckErrors follows each step. Callers set the data, route, excused
 * errors and network before Take.
 */
#include "fuzz/tour.h"

#include "fuzz/fuzz_target.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"

namespace {

constexpr int STEPS = 24;
constexpr double STEP_SECONDS = 0.5;
// Counts idle looks in a row: at half a second each, 60 of them are about 30 seconds.
constexpr int PATIENCE_STEPS = 60;
/// On the board as it was loaded or dealt, before one is laid out that ends the game.
constexpr int HONEST_MOVES = 3;

/// They lead into a game, or to the pages that show the records.
constexpr std::array ONWARD{"continue",   "continue_daily", "play",      "confirm",  "next",
                            "retry",      "revive",         "ad_close",  "new_game", "join_journey",
                            "join_event", "tab_journey",    "tab_daily", "tab_score"};

}  // namespace

Tour::Tour(std::string_view input) : _random(Fingerprint(input)) {}

nlohmann::json Tour::RunningEvent() {
    return {{"EventID", "lantern_night"},
            {"Enabled", true},
            {"StartDate", "01/03/2026 00:00:00"},
            {"EndDate", "15/03/2026 00:00:00"}};
}

void Tour::SeedProfile(const nlohmann::json& fields) const {
    nlohmann::json profile{{"IsFirstLogin", false},
                           {"IsTutorial", false},
                           {"firstTutorial", false},
                           {"ShowedAchievementLeaderboardAnnouncement", true},
                           {"CurrentTutMechanic", "IsTutBlock,IsTutGem,IsTutIce"},
                           {"totalWinDaily", 9}};
    // The given fields win over the defaults above when they have the same name.
    profile.update(fields);
    // Fields may carry raw input. With the replace handler, bytes that are not UTF-8 become a
    // replacement character, where dump would otherwise throw.
    data.Write("UserProfileData", profile.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Tour::Take() {
    StartUp();
    for (int step = 0, waited = 0; step < STEPS; Wait(STEP_SECONDS)) {
        // A look that finds nothing to do raises waited and leaves step alone, so slow loading
        // does not use up the tour.
        waited = Step() ? 0 : waited + 1;
        if (waited == 0) ++step;
        if (waited > PATIENCE_STEPS) throw DriveError("Nothing answers. " + Situation());
        CheckErrors();
    }
    // The game is paused before it is quit, as when a player leaves it, and the second start has
    // to cope with the data left behind.
    SetPause(true);
    Quit();
    StartUp();
    CheckErrors();
}

void Tour::StartUp() {
    Launch();
    SetNetwork(online);
    Await("the main scene", [this] { return !ScreenName().empty(); });
    Wait(STEP_SECONDS);
}

bool Tour::Step() {
    if (const auto game = LookAtGame(); game && game->ready && ScreenName() != "TutorialGameScreen") {
        Require(game->shown == game->board, "the tiles to show the board");
        PlayOnBoard();
        return true;
    }
    const std::vector<std::string> buttons = AnsweringButtons();
    // A ready game that gets here is the tutorial's, so a moment without buttons there does not
    // count as nothing answering.
    if (buttons.empty()) return LookAtGame() && LookAtGame()->ready;

    // Just the front entry is looked for, so the route keeps its order. While it is missing and
    // nothing can be closed, a random button is tapped.
    if (!route.empty() && std::ranges::count(buttons, route.front()) > 0) {
        Tap(route.front());
        route.erase(route.begin());
        return true;
    }
    if (!route.empty() && HasButton("close")) {
        Tap("close");
        return true;
    }
    std::vector<std::string> onward = buttons;
    std::erase_if(onward, [](const std::string& id) { return std::ranges::count(ONWARD, id) == 0; });
    // Range leaves out its upper end, so one time in four the pick is from all the buttons, not
    // just those that lead onward.
    Tap(Pick(onward.empty() || _random.Range(0, 4) == 0 ? buttons : onward));
    return true;
}

void Tour::PlayOnBoard() {
    // The count runs on through the whole tour and does not start again with a new game.
    const bool honest = _moves++ < HONEST_MOVES;
    const auto pair = GameManager::Ins().GetGameRef()->BoardLogic.FindHint();
    // Of six outcomes, 0 leaves the honest board to a button or goes home, 1 loses the game, and
    // the other four play towards a win.
    const int choice = _random.Range(0, 6);
    if (choice == 0 || (honest && !pair)) {
        const std::string button = honest ? Pick<std::string>({"add", "hint"}) : "home";
        if (HasButton(button)) Tap(button);
    } else if (honest) {
        TapPair(CellPos::Of(pair->from), CellPos::Of(pair->to));
    } else if (choice == 1) {
        SetBoard({"5 5 1 2"});
        // Once the fives are gone, 1 and 2 make no pair, and without adds the game is lost.
        SetAdds(0);
        TapPair({0, 0}, {1, 0});
    } else {
        SetBoard({RowThatBringsTheWinCloser()});
        TapPair({0, 0}, {1, 0});
    }
}

// Past the event catalogue: the names of the milestone events are part of the records.
void Tour::CheckErrors() {
    for (const engine::TraceEntry& entry : TakeTrace()) {
        const auto excuses = [&](const std::string& part) {
            return entry.name.find(part) != std::string::npos;
        };
        if (entry.kind == "error" && std::ranges::none_of(excused, excuses)) {
            throw DriveError(entry.name + ". " + Situation());
        }
    }
}
