/*
 * Rolls the dice for the circumstances of a random run: settings, remote values, a stored profile,
 * locale and screen, and a link. The functions keep no state of their own and draw from the Dice
 * they are handed, so adding, removing or reordering a draw changes the draws that follow it. Bare
 * results are part of the range: remote values may be an empty object and a profile may be absent.
 */
#include "play/endurance/random_setup.h"

#include "data/config/special_event.h"
#include "data/content/language_defines.h"

using nlohmann::json;

namespace RandomSetup {
namespace {

// Indexed by the journey number that Profile draws, 0 to 5; the entry is the highest level it may
// put into the profile.
constexpr std::array LEVELS_OF_JOURNEYS{12, 24, 36, 24, 24, 30};
constexpr engine::IntVec2 TABLET{2048, 2732};
constexpr engine::IntVec2 SHORT_PHONE{1080, 1920};

/// For each key, the values that may replace the bundled one.
constexpr const char* REMOTE_CHOICES = R"({
    "NumberOfPlus": [1, 2, 8],
    "NumberHintWithRV": [1, 10],
    "TimeWaitToShowInterstitial": [0, 10],
    "WaitingTimeForFirstInters": [0, 10],
    "TimeBetweenAddRow2": [{"adFrequency": [{"start_day": 0, "pacing": 5}]}],
    "AudioAdSettings": [{"enable": false}, {"enable": true, "start_day": 0, "pacing": 10}],
    "SplashAdsEnabled": [true],
    "EnableUnexpectedAds": [true],
    "EnableInAppAds": [true],
    "UseAPS": [true],
    "UseAPSVideo": [true],
    "UseAPSRv": [true],
    "PlayPreDailyWithRV": [false],
    "ConditionUnlockJourney": [0, 2, 3],
    "PerLevelManualJourney": [0, 100],
    "PerLevelManualDaily": [0, 100],
    "SkipFirstTutorial": [true],
    "mainTutBackHome": [true],
    "FakeReview": [true],
    "ReviveConfig": [{}, {"freecontinue": 0, "classic": true, "daily": true},
                     {"freecontinue": 99, "journey": true, "specialEvent": true}]
})";

/// Coming, running, about to end or over.
json SpecialEvent(Dice& dice, engine::DateTime now) {
    // With the usual length of seven days, a start 8 days back ended yesterday, and a start 2 days
    // ahead is still to come.
    const engine::DateTime start = now.AddDays(dice.Between(-8, 2));
    // One event in four ends 1 to 15 minutes from now, so it can run out during play.
    const engine::DateTime end = dice.OneIn(4) ? now.AddSeconds(dice.Between(60, 900)) : start.AddDays(7);
    return {
        {"EventID", dice.Pick({"lantern_night", "blossom_festival", "harvest_fair", "not_in_this_version"})},
        {"StartDate", Kavrin::SpecialEvent::FormatDate(start)},
        {"EndDate", Kavrin::SpecialEvent::FormatDate(end)},
        {"Enabled", !dice.OneIn(8)}};
}

}  // namespace

json Settings(Dice& dice) {
    return {{"ads", dice.Pick({"rewarded", "all", "none"})}, {"consent_form", dice.OneIn(6)}};
}

json RemoteValues(Dice& dice, engine::DateTime now) {
    json values = json::object();
    if (dice.OneIn(5)) return values;
    const json choices = json::parse(REMOTE_CHOICES);
    for (const auto& [key, alternatives] : choices.items()) {
        // A key that is not picked stays out of the result altogether, which differs from sending
        // it with a default.
        if (dice.OneIn(2)) values[key] = dice.Pick(alternatives);
    }
    if (dice.OneIn(2)) values["SpecialEvent"] = SpecialEvent(dice, now);
    return values;
}

std::optional<json> Profile(Dice& dice) {
    if (dice.OneIn(4)) return std::nullopt;
    json profile{{"IsFirstLogin", false},
                 {"IsTutorial", false},
                 {"firstTutorial", false},
                 {"ShowedAchievementLeaderboardAnnouncement", !dice.OneIn(4)}};
    if (dice.OneIn(2)) profile["dailyTargetScores"] = {10, 20, 30};
    // A profile that stops here has no journey fields at all.
    if (dice.OneIn(5)) return profile;

    const int journey = dice.Between(0, std::ssize(LEVELS_OF_JOURNEYS) - 1);
    const int levels = LEVELS_OF_JOURNEYS.at(journey);
    profile["totalWinDaily"] = 3;
    profile["currentJourneyEvent"] = journey;
    // Half of the profiles stand at the last level, the rest anywhere up to it: for journey 2 that
    // is 36, or a draw from 1 to 36.
    profile["journeyLevelToPlay"] = dice.OneIn(2) ? levels : dice.Between(1, levels);
    return profile;
}

void ChooseDevice(Dice& dice, LaunchOptions& options) {
    options.locale = dice.Pick(LanguageDefines::CultureInfos).culture;
    // The culture names join their parts with a hyphen, while the launch option is given
    // underscores.
    std::ranges::replace(options.locale, '-', '_');
    if (dice.OneIn(3)) options.screen = dice.Pick({TABLET, SHORT_PHONE});
}

std::string Link(Dice& dice) {
    return dice.Pick({"tessalydl://event", "tessalydl://journey", "tessalydl://event?from=mail", "nonsense"});
}

}  // namespace RandomSetup
