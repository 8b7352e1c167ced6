#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace engine {
class Image;
}

/// Operations that several screens share.
namespace GameUtils {

/// The gate before every game start and result: shows an interstitial if the pacing and the remote
/// switch for `reason` allow one, optionally behind the loading dialog, and then runs `onComplete`.
/// That happens at once or frames later, so wrap what needs a view in engine::Guarded.
/// Requests are not queued: of two that wait for the same ad, only the later one goes on.
void ShowInters(engine::Action onComplete, const std::string& reason, bool isShowWaiting = true);

/// The haptic of a button.
void Vibrate();
/// Uploads the stored profile and daily-challenge records.
void SaveUserInfo(const std::string& reason);

/// Where a duration stands in its sentence. A language that declines counted nouns, as Arabic does its dual
/// ("يومان" alone, "بعد يومين" after one), gives the forms that follow a preposition terms of their own, such
/// as "TXT_DAY_AFTER_PREPOSITION" beside "TXT_DAY".
enum class CountPosition { Alone, AfterPreposition };

/// "2 days 5 hours", "45 minutes"; empty when no time remains.
std::string ConvertToDayHours(engine::TimeSpan timeRemaining, CountPosition position = CountPosition::Alone);
std::string GetTimeStr(int day, int hour, CountPosition position = CountPosition::Alone);
std::string GetHourStr(int hours, int minutes, CountPosition position = CountPosition::Alone);

/// Keeps ASCII letters and digits, blanks, "." and "_".
std::string RemoveSpecialCharacters(std::string_view text);
/// "Sunny  Coast" becomes "sunny_coast".
std::string ToLowerAndNoSpace(std::string_view text);

/// Makes the image turn about the same point as its picture, which is every picture's centre.
void UpdatePivotFromSprite(engine::Image& image);

constexpr float NO_SPACE_START_SCALE_UTILS = 3;
void FadeInZoomAnimation(engine::Image& image, float time, engine::Action onCompleted = {});
void FadeInZoomInAnimation(engine::Image& image, float time, engine::Action onCompleted = {});
void FadeOutZoomAnimation(engine::Image& image, float time);

/// The overlays of SceneAnimation.
void ShowNormalLoading();
void HideNormalLoading();
void ShowFullScreenLoading();
void HideFullScreenLoading(const engine::Action& onComplete = {}, bool isForce = false);
void DoSplashAnimation(const engine::Action& onSplashInComplete);

}  // namespace GameUtils
