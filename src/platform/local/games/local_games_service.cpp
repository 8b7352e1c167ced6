/*
 * Plays the part of a games service from a catalogue and one saved text. Reports change the
 * progress in memory and write all of it back to the preferences at once, and the screens are
 * shown from that same progress. Every callback is answered through AnswerLater, never inside the
 * call. SignIn must have been answered with success before scores, achievements, access codes or
 * screens are granted.
 */
#include "platform/local/games/local_games_service.h"

#include <algorithm>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/enum_names.h"
#include "engine/base/globals.h"
#include "engine/base/trace.h"
#include "engine/coming_overlay.h"
#include "platform/identifiers.h"
#include "platform/local/answer_later.h"
#include "platform/local/games/games_screens.h"
#include "platform/preferences.h"

namespace platform {
namespace {

// All progress lies under this one key, so text saved under another key would not be found.
constexpr std::string_view PROGRESS_KEY = "local_games_service";

// Gives null for an unknown id. The pointer leads into the vector itself and holds only while that
// is not changed.
template <class Item>
const Item* FindById(const std::vector<Item>& items, std::string_view id) {
    const auto found = std::ranges::find(items, id, &Item::id);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

LocalGamesService::LocalGamesService(GamesCatalogue catalogue, Preferences& store)
    : _catalogue(std::move(catalogue)),
      _store(store),
      _progress(GamesProgress::FromJson(store.GetString(PROGRESS_KEY))) {}

void LocalGamesService::SignIn(const SignInStatus& outcome, const SignInCallback& done) {
    // The outcome is captured by reference and read when the answer runs, so its value at that
    // moment counts and the object must live until then. Any outcome but success also ends an
    // earlier sign-in.
    AnswerLater(*this, [this, &outcome, done] {
        _signedIn = outcome == SignInStatus::Success;
        engine::AddTrace("games", "sign_in", {{"status", std::string(engine::EnumName(outcome))}});
        if (done) done(outcome);
    });
}

void LocalGamesService::RequestServerAccess(bool /*forceRefresh*/,
                                            std::function<void(const std::string&)> done) {
    // The sign-in state is read when the answer runs, not at the call. Each code is new, and
    // without a sign-in it is empty.
    if (done) AnswerLater(*this, [this, done] { done(_signedIn ? "access-code-" + NewGuid() : ""); });
}

void LocalGamesService::ReportScore(std::string_view leaderboard, std::int64_t score, ResultCallback done) {
    const auto* board = _signedIn && takesReports ? FindById(_catalogue.leaderboards, leaderboard) : nullptr;
    if (board) {
        _progress.AddScore(board->id, score, engine::Service<engine::Clock>().Now());
        _store.SetString(PROGRESS_KEY, _progress.ToJson());
        engine::AddTrace("games", "score", {{"leaderboard", board->id}, {"score", score}});
    }
    // Success means that the report was taken, not that it changed anything: a score of 0 or one
    // already kept still answers true.
    Answer(done, board != nullptr);
}

void LocalGamesService::UnlockAchievement(std::string_view achievement, ResultCallback done) {
    engine::AddTrace("games", "unlock", {{"achievement", std::string(achievement)}});
    // The largest step count covers whatever is missing, so unlocking is an increment that always
    // reaches the target.
    Advance(achievement, std::numeric_limits<int>::max(), done);
}

void LocalGamesService::IncrementAchievement(std::string_view achievement, int steps, ResultCallback done) {
    engine::AddTrace("games", "increment",
                     {{"achievement", std::string(achievement)}, {"steps", int64_t{steps}}});
    Advance(achievement, steps, done);
}

// Takes a target of 10 with 4 steps done, so 6 are missing: 3 more store 10 - 3 = 7, while 8 more
// store 10 - 0 = 10 and trace "achieved". Working from what is missing also keeps the huge step
// count of an unlock from overflowing, as adding it to the steps would.
void LocalGamesService::Advance(std::string_view id, int steps, const ResultCallback& done) {
    const auto* achievement = _signedIn && takesReports ? FindById(_catalogue.achievements, id) : nullptr;
    const int missing = achievement ? achievement->target - _progress.Steps(achievement->id) : 0;
    // An unknown or finished achievement has nothing missing, so it is neither saved nor traced as
    // achieved again. Negative steps take nothing away.
    if (missing > 0 && steps > 0) {
        _progress.SetSteps(achievement->id, achievement->target - std::max(missing - steps, 0));
        _store.SetString(PROGRESS_KEY, _progress.ToJson());
        if (steps >= missing) engine::AddTrace("games", "achieved", {{"achievement", achievement->id}});
    }
    Answer(done, achievement != nullptr);
}

void LocalGamesService::Answer(const ResultCallback& done, bool success) {
    // The callback is copied into the answer, because the reference may be gone by the time it
    // runs.
    if (done) AnswerLater(*this, [done, success] { done(success); });
}

void LocalGamesService::ShowScreen(const std::string& layout, const ScreenCallback& done) {
    // Announced within the call, ahead of the later frame in which the screen opens.
    if (_signedIn) engine::AnnounceOverlayNextFrame();
    AnswerLater(*this, [this, layout, done] {
        const auto report = [done](ScreenStatus status) {
            if (done) done(status);
        };
        // Checked again, since the sign-in may have changed between the call and this answer.
        auto* screen = _signedIn ? SystemScreen::Open<GamesScreen>(layout) : nullptr;
        if (!screen) {
            report(_signedIn ? ScreenStatus::Failed : ScreenStatus::NotSignedIn);
            return;
        }
        engine::AddTrace("games", "screen", {{"name", screen->GetNode().Name()}});
        screen->Show(_catalogue, _progress);
        // A screen that opened reports only when it is closed; the lambda carries its own copy of
        // the callback until then.
        screen->onClosed = [report] { report(ScreenStatus::ClosedByPlayer); };
    });
}

}  // namespace platform
