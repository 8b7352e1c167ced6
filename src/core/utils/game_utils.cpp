/*
 * Gathers helpers that screens call for durations, text clean-up, image animations, haptics,
 * saving and overlays. A duration goes from ConvertToDayHours to GetTimeStr or GetHourStr, which
 * choose the terms for the position in the sentence and leave the joining to TwoUnits. The zoom
 * animations set their start values and then share FadeAndZoom. The loading and splash functions
 * pass straight on to the overlays of SceneAnimation.
 */
#include "core/utils/game_utils.h"

#include <cctype>

#include "core/debug/cheat_game.h"
#include "core/haptics/haptic_manager.h"
#include "core/scenes/scene_animation.h"
#include "data/server/game_server.h"
#include "engine/draw/image.h"
#include "engine/locale/localization.h"
#include "engine/locale/plural.h"
#include "engine/tween/shortcuts.h"

using engine::Ease;
using engine::Image;

namespace GameUtils {
namespace {

// Translation keys, not texts: TranslateCount turns each into words together with its number.
struct UnitTerms {
    std::string_view day, hour, minutes;
};

const UnitTerms& TermsFor(CountPosition position) {
    static constexpr UnitTerms ALONE{"TXT_DAY", "TXT_HOUR", "TXT_MINUTES"};
    static constexpr UnitTerms AFTER_PREPOSITION{"TXT_DAY_AFTER_PREPOSITION", "TXT_HOUR_AFTER_PREPOSITION",
                                                 "TXT_MINUTES_AFTER_PREPOSITION"};
    return position == CountPosition::AfterPreposition ? AFTER_PREPOSITION : ALONE;
}

std::string TwoUnits(std::string_view bigTerm, int big, std::string_view smallTerm, int small) {
    using engine::TranslateCount;
    // Testing the big unit first means that 0 and 0 still gives a text, the small unit with a
    // count of zero.
    if (big == 0) return TranslateCount(smallTerm, small);
    if (big > 0 && small == 0) return TranslateCount(bigTerm, big);
    // Arabic joins the two with "و", which the second unit's first word takes: "يومان و13 ساعةً".
    return TranslateCount(bigTerm, big) + engine::Translate("TXT_DURATION_JOINER") +
           TranslateCount(smallTerm, small);
}

// Starts both tweens side by side with the same duration but returns only the scale tween, so a
// completion callback set by the caller hangs on the zoom.
engine::Tween FadeAndZoom(Image& image, float alpha, float scale, float time, Ease zoomEase) {
    engine::tween::Fade(image, alpha, time).SetEase(Ease::InQuad);
    return engine::tween::Scale(image.GetNode(), scale, time).SetEase(zoomEase);
}

}  // namespace

void Vibrate() {
    HapticManager::Instance().Play(HapticManager::HTC_BUTTON_CLICK);
}

void SaveUserInfo(const std::string& reason) {
    // Both records are read at the time of the call and go out in a single request, along with the
    // reason.
    Kavrin::Server::GameServer::Instance().SendSave(CheatGame::GetSaveContent("UserProfileData"),
                                                    CheatGame::GetSaveContent("DailyChallengeSave"), reason);
}

std::string ConvertToDayHours(engine::TimeSpan timeRemaining, CountPosition position) {
    if (timeRemaining.ticks <= 0) return {};
    const int hours = timeRemaining.Hours();
    // From one day up the minutes are dropped: 1 day, 0 hours and 50 minutes reads as one day.
    if (timeRemaining.Days() > 0) return GetTimeStr(timeRemaining.Days(), hours, position);
    // Below one hour at least one minute is shown, so 30 seconds left does not read as zero. With
    // hours present the minimum is 0, and exactly 2 hours shows no minutes.
    return GetHourStr(hours, std::max(timeRemaining.Minutes(), hours == 0 ? 1 : 0), position);
}

std::string GetTimeStr(int day, int hour, CountPosition position) {
    const UnitTerms& terms = TermsFor(position);
    return TwoUnits(terms.day, day, terms.hour, hour);
}

std::string GetHourStr(int hours, int minutes, CountPosition position) {
    const UnitTerms& terms = TermsFor(position);
    return TwoUnits(terms.hour, hours, terms.minutes, minutes);
}

std::string RemoveSpecialCharacters(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](unsigned char c) {
        // The test against 'z' drops bytes above ASCII, whatever isalnum says of them in the
        // current locale, so a multi-byte UTF-8 character disappears whole.
        return c > 'z' || !(std::isalnum(c) || c == ' ' || c == '.' || c == '_');
    });
    return kept;
}

std::string ToLowerAndNoSpace(std::string_view text) {
    std::string result;
    // Starting with a blank makes leading blanks vanish. A run of blanks adds one underscore, at
    // its first blank, so " Ab  C " becomes "ab_c_".
    char previous = ' ';
    for (const char c : text) {
        if (c != ' ') {
            result += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        } else if (previous != ' ') {
            result += '_';
        }
        previous = c;
    }
    return result;
}

void UpdatePivotFromSprite(Image& image) {
    image.GetNode().SetPivot({0.5f, 0.5f});
}

void FadeInZoomAnimation(Image& image, float time, engine::Action onCompleted) {
    // Alpha and scale must be set before the tweens start, since FadeAndZoom is given only the end
    // values. The image shrinks from three times its size to 1.
    image.SetAlpha(0);
    image.GetNode().SetLocalScale(NO_SPACE_START_SCALE_UTILS);
    FadeAndZoom(image, 1, 1, time, Ease::InOutBack).OnComplete(std::move(onCompleted));
}

void FadeInZoomInAnimation(Image& image, float time, engine::Action onCompleted) {
    image.SetAlpha(0);
    image.GetNode().SetLocalScale(0);
    FadeAndZoom(image, 1, 1, time, Ease::InQuad).OnComplete(std::move(onCompleted));
}

void FadeOutZoomAnimation(Image& image, float time) {
    // No start values are set here, so the image leaves from the alpha and scale it has.
    FadeAndZoom(image, 0, NO_SPACE_START_SCALE_UTILS, time, Ease::InQuad);
}

void ShowNormalLoading() {
    SceneAnimation::Overlays().ShowNormalLoading();
}

void HideNormalLoading() {
    SceneAnimation::Overlays().HideNormalLoading();
}

void ShowFullScreenLoading() {
    SceneAnimation::Overlays().ShowFullScreenLoading();
}

void HideFullScreenLoading(const engine::Action& onComplete, bool isForce) {
    SceneAnimation::Overlays().HideFullScreenLoading(onComplete, isForce);
}

void DoSplashAnimation(const engine::Action& onSplashInComplete) {
    SceneAnimation::Overlays().DoSplashAnimation(onSplashInComplete);
}

}  // namespace GameUtils
