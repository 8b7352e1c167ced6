/*
 * Plays as an erratic user would: Act draws an action by weight, performs it through a member
 * pointer, checks the game's health and keeps a short history for the failure message. In a game
 * the player tends to make moves in spells, governed by _concentration, while _distracted forces
 * other actions for a while after an ending. The choices come from the one Dice of the base class,
 * so adding, removing or reordering a throw changes what each seed does from there on.
 */
#include "play/endurance/random_player.h"

#include <fmt/ranges.h>

#include "data/records/user_profile_data.h"
#include "game/flow/game_manager.h"
#include "play/endurance/random_setup.h"

namespace {

constexpr size_t HISTORY_LENGTH = 40;
constexpr int SECONDS_PER_DAY = 86400;

/// With equal chances a run would be spent among days, languages, themes and videos for hints.
constexpr size_t USUAL_APPEAL = 3;
// The number of lots a button gets in AnyButton, where an id not listed gets USUAL_APPEAL.
const std::map<std::string, size_t> APPEAL{
    {"play", 30}, {"next", 12}, {"close", 12},   {"event", 12},   {"tab_journey", 9}, {"join_event", 9},
    {"add", 6},   {"theme", 1}, {"tutorial", 1}, {"settings", 2}, {"hint", 2}};

}  // namespace

// The player's character is drawn once and holds for the run. Diligence 1 hardly seeks moves,
// since OneIn(1) is true each time; 30 starts a spell 29 times in 30.
RandomPlayer::RandomPlayer(int seed)
    : EnduranceTest(seed), _diligence(dice.Pick({1, 4, 30})), _takesShortcuts(dice.OneIn(2)) {
    options.seed = seed;
}

// The clock comes first, because the remote values are drawn for the date it shows. Without a
// profile the record is left unseeded. Everything must be in place before the launch.
void RandomPlayer::Install() {
    SetClock(DefaultTime().AddDays(dice.Between(0, 800)));
    SetSettings(RandomSetup::Settings(dice));
    SetRemote(RandomSetup::RemoteValues(dice, Now()));
    if (const auto profile = RandomSetup::Profile(dice)) SeedRecord("UserProfileData", *profile);
    RandomSetup::ChooseDevice(dice, options);
    Launch();
}

void RandomPlayer::Act() {
    const Action& action = ChooseAction();
    // Written before the action is performed, so that an action that throws is the last entry, and
    // so that Note has an entry to add to.
    _history.push_back(fmt::format("{} {} {} {}", Now().ToString(), ScreenName(), Dialogs(), action.name));
    if (_history.size() > HISTORY_LENGTH) _history.pop_front();
    (this->*action.perform)();
    CheckHealth();
    // Moves within a spell follow each other without a pause. The second check catches what goes
    // wrong only in the frames after the action.
    if (_concentration == 0) Linger();
    CheckHealth();

    ++tally[action.name];
    const std::vector<std::string> before = std::exchange(_dialogsSeen, Dialogs());
    for (const std::string& dialog : _dialogsSeen) {
        // Counts a dialog when it appears, not for each action during which it stays open.
        if (std::ranges::count(before, dialog) == 0) ++tally["dialog " + dialog];
    }
}

std::string RandomPlayer::History() const {
    return fmt::to_string(fmt::join(_history, "\n"));
}

const RandomPlayer::Action& RandomPlayer::ChooseAction() {
    static constexpr Action ACTIONS[] = {{"move", 60, &RandomPlayer::PlayOn},
                                         {"tap", 160, &RandomPlayer::TapButton},
                                         {"double tap", 25, &RandomPlayer::TapTwice},
                                         {"two taps", 25, &RandomPlayer::TapTwoButtons},
                                         {"hold", 8, &RandomPlayer::HoldButton},
                                         {"pixel", 30, &RandomPlayer::TapPixel},
                                         {"tile", 20, &RandomPlayer::TapTile},
                                         {"drag", 20, &RandomPlayer::Drag},
                                         {"idle", 3, &RandomPlayer::Idle},
                                         {"focus", 5, &RandomPlayer::LoseFocus},
                                         {"pause", 8, &RandomPlayer::Suspend},
                                         {"clock", 5, &RandomPlayer::JumpClock},
                                         {"link", 3, &RandomPlayer::FollowLink},
                                         {"network", 3, &RandomPlayer::SwitchNetwork},
                                         {"restart", 5, &RandomPlayer::QuitOrCrash}};
    // Outside a spell a move is chosen with a chance of 1 - 1/diligence, within one with 1 - 1/(2
    // * diligence): for diligence 4 that is 3 in 4 and 7 in 8. Otherwise the weights below decide,
    // and they can still pick a move. _distracted counts down only in a game without a question,
    // as the earlier conditions cut the test short.
    if (!LookAtGame() || HasQuestion() || _distracted-- > 0) {
        _concentration = 0;
    } else if (_concentration > 0 ? !dice.OneIn(2 * _diligence) : !dice.OneIn(_diligence)) {
        return ACTIONS[0];
    }

    int total = 0;
    for (const Action& action : ACTIONS) total += action.weight;
    // The weights add up to 380. A throw of 200 becomes 140 after "move" and -20 after "tap", so
    // "tap" is chosen. As the throw is at most the total, some action is always found.
    int thrown = dice.Between(1, total);
    return *std::ranges::find_if(ACTIONS,
                                 [&](const Action& action) { return (thrown -= action.weight) <= 0; });
}

void RandomPlayer::Linger() {
    // The limit is drawn first: one time in four it is 0, and short pauses are likelier than long
    // ones.
    for (int frames = dice.Between(0, dice.Pick({0, 6, 30, 90})); frames > 0; --frames) Frame();
}

// Needs an entry in the history, so it may be called only while Act performs an action.
void RandomPlayer::Note(const std::string& text) {
    _history.back() += " " + text;
}

engine::Vec2 RandomPlayer::AnyPixel() {
    return {dice.Between(0, options.screen.x - 1), dice.Between(0, options.screen.y - 1)};
}

engine::Vec2 RandomPlayer::AnyButton() {
    AwaitCalmly("something to answer", [] { return !Buttons().empty() || IsBoardReady(); });
    // Unlike the wait above, this includes the advertisements' buttons. A ready board may have no
    // button at all, and then any pixel will do.
    const std::vector<std::string> buttons = AnsweringButtons();
    if (buttons.empty()) return AnyPixel();
    std::vector<std::string> lots;
    for (const std::string& id : buttons) {
        const auto appeal = APPEAL.find(id);
        // Each id is entered as often as its appeal: "play" beside "settings" gets 30 lots of 32.
        lots.insert(lots.end(), appeal == APPEAL.end() ? USUAL_APPEAL : appeal->second, id);
    }
    const std::string id = dice.Pick(lots);
    Note(id);
    return Where(id);
}

void RandomPlayer::TapButton() {
    TapAt(AnyButton());
}

void RandomPlayer::TapTwice() {
    // The place is found once, so the second tap falls on the same spot even if something else is
    // there by then.
    const engine::Vec2 place = AnyButton();
    TapAt(place);
    for (int frames = dice.Between(0, 12); frames > 0; --frames) Frame();
    TapAt(place);
}

void RandomPlayer::TapTwoButtons() {
    const engine::Vec2 first = AnyButton();
    // Both places are chosen before either tap, so the second tap comes without regard to what the
    // first has opened. They may be the same button.
    const engine::Vec2 second = AnyButton();
    TapAt(first);
    TapAt(second);
}

void RandomPlayer::HoldButton() {
    Press(AnyButton());
    Linger();
    // The game is sometimes suspended while the button is down, so the release arrives only after
    // it resumes.
    if (dice.OneIn(4)) Suspend();
    Release();
}

void RandomPlayer::TapPixel() {
    TapAt(AnyPixel());
}

void RandomPlayer::TapTile() {
    for (int taps = dice.Between(1, 4); taps > 0; --taps) {
        const CellPos cell{dice.Between(0, FIXED_BOARD_WIDTH - 1), dice.Between(0, 5)};
        // An empty cell ends the whole series with a tap on any pixel.
        if (!FindTile(cell.x, cell.y)) return TapPixel();
        TapCell(cell.x, cell.y);
    }
}

void RandomPlayer::Drag() {
    const engine::Vec2 from = AnyPixel();
    const engine::Vec2 to = AnyPixel();
    const int steps = dice.Between(1, 10);
    Press(from);
    for (int step = 1; step <= steps; ++step) {
        // There is at least one step, and the last fraction is 1, so the drag ends exactly at its
        // target.
        Move(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    if (dice.OneIn(10)) Suspend();
    Release();
}

void RandomPlayer::PlayOn() {
    // The draw by weight can choose a move where there is no game to play.
    if (!LookAtGame() || HasQuestion()) return TapButton();
    // Goes on with the current spell or starts one, of up to 40 moves for diligence 4.
    _concentration = _concentration > 0 ? _concentration - 1 : dice.Between(1, 10 * _diligence);
    AwaitTurn();
    if (IsBoardReady()) {
        // The board is laid out only when ready, and the move that follows is made on it.
        if (_takesShortcuts && ScreenName() != "TutorialGameScreen" && dice.OneIn(3)) LayOutAnEnding();
        MakeMove();
    }
    // What follows a game's last move is what most needs disturbing.
    const GameManager& manager = GameManager::Ins();
    if (manager.IsWinCurrentMode() || manager.IsClearStage() || manager.HoldsInputBlocker()) {
        _concentration = 0;
        // Makes ChooseAction pass over its preference for moves the next three times it finds a
        // game without a question.
        _distracted = 3;
    }
}

void RandomPlayer::LayOutAnEnding() {
    const bool loses = dice.OneIn(6);
    Note(loses ? "to lose" : "to win");
    // The losing row must still offer a pair: MakeMove comes next, and it throws when there is
    // neither a pair nor an add-row.
    SetBoard({loses ? "5 5 1 2" : RowThatBringsTheWinCloser()});
    if (loses) SetAdds(0);
}

void RandomPlayer::Idle() {
    Wait(dice.Between(2, 20));
}

void RandomPlayer::LoseFocus() {
    SetFocus(false);
    Linger();
    SetFocus(true);
}

void RandomPlayer::Suspend() {
    SetFocus(false);
    SetPause(true);
    // The clock moves while the game is paused, so it finds on resuming that time has passed.
    // Focus goes before the pause and returns after it.
    SetClock(Now().AddSeconds(dice.Between(1, 600)));
    if (dice.OneIn(4)) JumpClock();
    SetPause(false);
    SetFocus(true);
}

void RandomPlayer::JumpClock() {
    const engine::DateTime journeyEnd = Kavrin::UserProfileData::Ins().currentJourneyEndTime;
    if (dice.OneIn(4)) {
        const bool toJourneyEnd = journeyEnd > Now() && dice.OneIn(2);
        // Lands 1 to 20 seconds before midnight or the journey's end, so that the change happens
        // during play. With a throw of 5 on 1 March the clock shows 23:59:55. An end already past
        // is not used.
        SetClock((toJourneyEnd ? journeyEnd : Now().Date().AddDays(1)).AddSeconds(-dice.Between(1, 20)));
    } else {
        const int reach = SECONDS_PER_DAY * dice.Pick({1, 1, 1, 3, 3, 20, 1000});
        // The clock may also go back, by half the reach: a reach of one day gives from 12 hours
        // earlier to 24 hours later.
        SetClock(Now().AddSeconds(dice.Between(-reach / 2, reach)));
    }
    Note("to " + Now().ToString());
}

void RandomPlayer::FollowLink() {
    SendLink(RandomSetup::Link(dice));
}

void RandomPlayer::SwitchNetwork() {
    SetNetwork(!dice.OneIn(3));
}

void RandomPlayer::QuitOrCrash() {
    // A run that must not restart is suspended instead, so the weight of this action is not lost.
    if (!restarts) return Suspend();
    if (dice.OneIn(3)) JumpClock();
    const bool crashes = dice.OneIn(2);
    Note(crashes ? "after a crash" : "after quitting");
    crashes ? Kill() : Quit();
    if (dice.OneIn(6)) SetRemote(RandomSetup::RemoteValues(dice, Now()));
    // Set at each restart, so that a link from an earlier one is not used again. No profile is
    // seeded here, unlike in Install.
    options.link = dice.OneIn(5) ? RandomSetup::Link(dice) : "";
    options.seed = dice.Between(0, 1'000'000);
    Launch();
}
