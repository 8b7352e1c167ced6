#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class SignInStatus { Success, Failed, Declined };

/// How one of the service's own screens ended.
enum class ScreenStatus { Valid, ClosedByPlayer, NotSignedIn, Failed };

/// Sign-in, leaderboards and achievements. Answers arrive on the main thread, in a later frame; any callback
/// may be empty.
class GamesService {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using ResultCallback = std::function<void(bool success)>;
    using ScreenCallback = std::function<void(ScreenStatus)>;

    virtual ~GamesService() = default;

    virtual void SignInSilently(SignInCallback done) = 0;
    virtual void SignInManually(SignInCallback done) = 0;
    virtual bool IsSignedIn() const = 0;
    /// Empty while nobody is signed in.
    virtual std::string PlayerId() const = 0;
    /// The answer is a credential, empty when refused. Never log it.
    virtual void RequestServerAccess(bool forceRefresh,
                                     std::function<void(const std::string& code)> done) = 0;

    virtual void ReportScore(std::string_view leaderboard, std::int64_t score, ResultCallback done) = 0;
    virtual void UnlockAchievement(std::string_view achievement, ResultCallback done) = 0;
    virtual void IncrementAchievement(std::string_view achievement, int steps, ResultCallback done) = 0;

    virtual void ShowLeaderboards(ScreenCallback done) = 0;
    virtual void ShowAchievements(ScreenCallback done) = 0;
};

}  // namespace platform
