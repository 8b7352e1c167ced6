/*
 * Turns console commands into direct writes to the profile, event, theme and scene singletons.
 * AddCheatCommands registers one handler per command, and the console hands it the arguments.
 * Handlers check values with InRange or Amount and fetch scene objects through Needed; these throw
 * CommandRefused, so a check has to come before the write that it guards. Screens that show a
 * changed value are refreshed afterwards, where they exist.
 */
#include "core/debug/cheat_commands.h"

#include "core/debug/cheat_game.h"
#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "data/content/game_defines_data.h"
#include "data/content/journey.h"
#include "data/defines.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"
#include "engine/debug/console.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "game/scene/game.h"
#include "presentation/hud/in_game_hud.h"
#include "progression/daily/calendar.h"
#include "progression/daily/trophies/daily_trophy_controller.h"
#include "progression/events/event_scroll_view.h"
#include "progression/events/special_event_manager.h"

using engine::CommandRefused;
using engine::DateTime;
using Kavrin::SpecialEventProfiler;
using Kavrin::ThemeProfileData;
using Kavrin::UserProfileData;
using Arguments = engine::Console::Arguments;

namespace {

// More than any test needs, and far from where a counter would overflow.
constexpr int LARGEST_AMOUNT = 1'000'000;

// A number out of range would be stored, and trip the game up at every later start.
int InRange(int value, int min, int max) {
    // Both ends are accepted. If max is below min, as with a count of 0 and a min of 1, every
    // value is refused.
    if (value < min || value > max)
        throw CommandRefused(engine::Format("{0} is not from {1} to {2}", value, min, max));
    return value;
}

// For counters: zero is accepted, a negative number is refused.
int Amount(int value) {
    return InRange(value, 0, LARGEST_AMOUNT);
}

// Turns a null pointer into a refusal with a readable reason, so that handlers can go on with a
// reference.
template <class T>
T& Needed(T* object, const char* refusal) {
    if (!object) throw CommandRefused(refusal);
    return *object;
}

Game& MainScene() {
    return Needed(Game::GetInstance(), "the main scene is not loaded");
}

// The HUD of the game on screen; null off a game screen.
InGameHUD* ShownHud() {
    const GameRef* game = GameManager::Ins().GetGameRef();
    return game ? game->InGameHUD.Get() : nullptr;
}

Calendar& ShownCalendar() {
    return Needed(Calendar::Ins(), "there is no calendar; open the daily challenges first");
}

void SetHint(Arguments arguments) {
    GlobalInfo::Info().NumHints = Amount(arguments[0]);
    // The new count is stored even when no HUD is there to show it.
    if (InGameHUD* hud = ShownHud()) hud->UpdateBoosterNumbers();
}

void GoToGP(Arguments arguments) {
    // The stage is checked while the new value is still being built, so a refused one leaves the
    // earlier cheat state as it was. The seed is taken unchecked.
    CheatGame::Ins() = {.IsCheatLevel = true,
                        .StageCheat = InRange(arguments[0], 1, LARGEST_AMOUNT),
                        .RandomSeedCheat = arguments[1]};
    GameLog::LogI(engine::Format("GotoStage stage={0} randomseed={1}", arguments[0], arguments[1]));
}

void Lose(Arguments /*arguments*/) {
    // Only raises a flag on the scene; the loss itself is not carried out here.
    MainScene().IsTriggerByCheat = true;
}

void LevelJourney(Arguments arguments) {
    UserProfileData::Ins().journeyLevelToPlay = InRange(arguments[0], 1, Journey::Ins().LevelCount());
}

void CollectionJourney(Arguments arguments) {
    // Testers count journeys from 1, the profile from 0: typing 3 stores 2.
    UserProfileData::Ins().currentJourneyEvent =
        InRange(arguments[0], 1, Journey::Ins().GetCountJourney()) - 1;
}

void GemId(Arguments arguments) {
    Kavrin::JourneyProfileData::Ins().LevelDesignGem = Amount(arguments[0]);
}

void UnlockJourney(Arguments /*arguments*/) {
    UserProfileData::Ins().isUnlockJourney = true;
    UserProfileData::Ins().SetHasNewJourneyEvent();
}

void StopEvent(Arguments /*arguments*/) {
    SpecialEventProfiler::Ins().StopEvent();
}

void Test(Arguments /*arguments*/) {
    constexpr double SECONDS_LEFT = 60;
    UserProfileData& profile = UserProfileData::Ins();
    // Shifts the cheat offset by whatever separates the remaining time from one minute. With 3600
    // seconds left, 3540 are added; with 20 left, 40 are taken off.
    profile.SecondCheatTime += profile.GetTimeJourneyRemain().TotalSeconds() - SECONDS_LEFT;
}

void TrophyAnim(Arguments /*arguments*/) {
    const DateTime date = Calendar::SelectedDate();
    // The animation is played for the month of the selected date, not for today's.
    ShownCalendar().dailyTrophyController->CompleteMonthChallengeAnim(date.Year(), date.Month());
}

// Leaves the month's last day to be played, so that its completion can be watched.
void WinDaily(Arguments /*arguments*/) {
    Calendar& calendar = ShownCalendar();
    const int year = Calendar::SelectedDate().Year();
    const int month = Calendar::SelectedDate().Month();
    const DateTime today = Kavrin::TimeUtils::GetCurrentTime();
    // The running month is left untouched, and the command ends without a message.
    if (today.Year() == year && today.Month() == month) return;
    // The bound is exclusive: in a month of 30 days, days 1 to 29 are marked. Days without a
    // record get one.
    for (int day = 1; day < DateTime::DaysInMonth(year, month); ++day) {
        DailyChallengeSave::Ins().GetOrCreateChallengeData({year, month, day}).IsCompleted = true;
    }
    // Redraws only after all the days are marked, so that the calendar shows them together.
    calendar.UpdateCalendar(year, month);
}

void CheatTime(Arguments arguments) {
    // Steps add up: 2 and then 3 give 5 days, and a negative number goes back.
    UserProfileData::Ins().DayCheatTime += InRange(arguments[0], -LARGEST_AMOUNT, LARGEST_AMOUNT);
    UserProfileData::Ins().Save();
}

// Off a game screen the points would go to no game, yet still count as a best.
void AddScore(Arguments arguments) {
    // Fetched before the points are added, so that a refusal leaves the score alone.
    InGameHUD& hud = Needed(ShownHud(), "no game is on screen");
    GlobalInfo::AddScore(GameManager::Ins(), Amount(arguments[0]));
    hud.UpdateScoreIngame(GameManager::Ins().CurrenGameMode);
}

void EventLevel(Arguments arguments) {
    SpecialEventProfiler& event = SpecialEventProfiler::Ins();
    if (!event.IsPlayingSpecialEvent()) throw CommandRefused("no event is running");
    // Without an argument the last level is taken. Levels are typed from 1 and stored from 0: of
    // 10 levels, no argument stores 9 and an argument of 3 stores 2.
    event.CurLevelPlaying = InRange(arguments.empty() ? event.NumLevel : arguments[0], 1, event.NumLevel) - 1;
    // Must follow the write above, since the view moves to the level just stored. Without a
    // manager the level is still changed.
    if (const auto* manager = SpecialEventManager::Ins()) manager->GetEventScrollView().MoveToCurrentLevel();
}

void MaxPairs(Arguments arguments) {
    Kavrin::Defines::Ins().MaxPairStages = Amount(arguments[0]);
}

void UnlockTheme(Arguments arguments) {
    // Themes are numbered from 0, unlike journeys and levels: with 8 themes, 0 to 7 are accepted.
    ThemeProfileData::Ins().UnlockTheme(
        InRange(arguments[0], 0, Kavrin::GameDefinesData::Ins().NumberOfThemes() - 1));
}

void SelectTheme(Arguments arguments) {
    // Also does the range check: a refused number throws here and never becomes the current theme.
    UnlockTheme(arguments);
    ThemeProfileData::Ins().SetCurrentTheme(arguments[0]);
}

}  // namespace

// The first number of a row must cover every index that its handler reads unconditionally: GoToGP
// reads arguments[1] and so needs 2. A handler with 0 there has to test for emptiness itself, as
// EventLevel does.
void AddCheatCommands(engine::Console& console) {
    // Name, help, the arguments that it reads and the most that it accepts.
    const engine::Console::Command commands[] = {
        {"SetHint", "SetHint", 1, 1, SetHint},
        {"GoToGP", "GoToGP", 2, 2, GoToGP},
        {"Lose", "Lose", 0, 2, Lose},
        {"LevelJourney", "LevelJourney", 1, 2, LevelJourney},
        {"CollectionJourney", "CollectionJourney", 1, 2, CollectionJourney},
        {"GemId", "GemId", 1, 2, GemId},
        {"UnlockJourney", "UnlockJourney", 0, 2, UnlockJourney},
        {"StopEvent", "StopEvent", 0, 0, StopEvent},
        {"Test", "Test", 0, 1, Test},
        {"TrophyAnim", "TrophyAnim", 0, 1, TrophyAnim},
        {"WinDaily", "WinDaily", 0, 1, WinDaily},
        {"CheatTime", "CheatTime", 1, 1, CheatTime},
        {"AddScore", "AddScore", 1, 1, AddScore},
        {"EventLevel", "EventLevel", 0, 1, EventLevel},
        {"MaxPairs", "MaxPairs", 1, 1, MaxPairs},
        {"UnlockTheme", "UnlockTheme", 1, 1, UnlockTheme},
        {"SelectTheme", "Select Theme", 1, 1, SelectTheme},
    };
    for (const engine::Console::Command& command : commands) console.Add(command);
}
