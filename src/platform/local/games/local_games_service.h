/*
 * Declares a games service for one fixed player. Both sign-ins run through the same private SignIn
 * and differ only in the status they hand it; both screens run through ShowScreen and differ only
 * in the layout they name. IsSignedIn and PlayerId read the same flag, so the two agree.
 */
#pragma once

#include "engine/base/object.h"
#include "platform/games/games_service.h"
#include "platform/local/games/games_catalogue.h"
#include "platform/local/games/games_progress.h"

namespace platform {

class Preferences;

/// One local player, whose scores and achievements are kept in the preference store.
class LocalGamesService final : public GamesService, public engine::Object {
public:
    LocalGamesService(GamesCatalogue catalogue, Preferences& store);

    // The status goes in by reference to the public field, so a test has to set that field before
    // it signs in.
    void SignInSilently(SignInCallback done) override { SignIn(silentSignIn, done); }
    void SignInManually(SignInCallback done) override { SignIn(manualSignIn, done); }
    bool IsSignedIn() const override { return _signedIn; }
    // The same id for whoever plays, and an empty one while signed out.
    std::string PlayerId() const override { return _signedIn ? "local-player" : ""; }
    void RequestServerAccess(bool forceRefresh, std::function<void(const std::string&)> done) override;

    void ReportScore(std::string_view leaderboard, std::int64_t score, ResultCallback done) override;
    void UnlockAchievement(std::string_view achievement, ResultCallback done) override;
    void IncrementAchievement(std::string_view achievement, int steps, ResultCallback done) override;

    void ShowLeaderboards(ScreenCallback done) override { ShowScreen("hd/services/leaderboards", done); }
    void ShowAchievements(ScreenCallback done) override { ShowScreen("hd/services/achievements", done); }

    /// How the sign-ins end and whether reports are taken; tests make them fail.
    SignInStatus silentSignIn = SignInStatus::Success;
    SignInStatus manualSignIn = SignInStatus::Success;
    bool takesReports = true;

private:
    void SignIn(const SignInStatus& outcome, const SignInCallback& done);
    void Advance(std::string_view id, int steps, const ResultCallback& done);
    void Answer(const ResultCallback& done, bool success);
    void ShowScreen(const std::string& layout, const ScreenCallback& done);

    GamesCatalogue _catalogue;
    // Held by reference, so the store must outlive this object.
    Preferences& _store;
    GamesProgress _progress;
    bool _signedIn = false;
};

}  // namespace platform
