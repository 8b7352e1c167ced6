/*
 * Tests how haptic patterns reach the vibration motor. A recording motor takes the place of the
 * real one and lists its runs as pairs of strength and length, with strength 0 for a motor at
 * rest. Configure sets up the manager's entries from JSON, the tests play them by id and wait, and
 * then compare the runs or count the pops among them.
 */
#include "core/haptics/haptic_manager.h"

#include "data/records/user_profile_data.h"
#include "support/core_test.h"
#include "support/recording_motor.h"

using Runs = RecordingMotor::Runs;
using testing::ElementsAre;
using testing::HasSubstr;

class HapticManagerTest : public CoreTest {
protected:
    void Configure(const std::string& entries) {
        // The "pop" entry is put in front with a comma after it, so entries must hold at least one
        // further entry.
        Build(R"({"HapticManager": {"Config": {"Haptics": [{"Id": "pop", "type": "Pop"},)" + entries +
              "]}}}");
    }
    int Pops() const { return static_cast<int>(std::ranges::count(runs, Runs::value_type{255, 50})); }

    Runs& runs = RecordingMotor::FitTo(engine::Global<platform::Vibration>());
};

TEST_F(HapticManagerTest, TheGamesEightPatternsAreFeltAndEnd) {
    using M = HapticManager;
    for (const char* id : {M::HTC_BUTTON_CLICK, M::HTC_NUMBER_SELECT, M::HTC_MATCH_SUCCESS,
                           M::HTC_MATCH_FAILED, M::HTC_LINE_CLEAR_CONTINUOUS,
                           M::HTC_LINE_CLEAR_DOUBLE_CONTINUOUS, M::HTC_GEM_COLLECT, M::HTC_NEW_RECORD}) {
        // The list is shared by the whole test, so it is emptied for each pattern; front and back
        // then belong to the pattern just played.
        runs.clear();
        M::Instance().Play(id);
        Wait(1);
        ASSERT_GE(runs.size(), 2u) << id;
        EXPECT_GT(runs.front().first, 0) << id;
        EXPECT_EQ(runs.back().first, 0) << id;
    }
}

TEST_F(HapticManagerTest, AnOverrideBeatsThePreset) {
    Configure(R"({"Id": "nope", "type": "Nope"},
                 {"Id": "wave", "type": "Nope", "androidOverride": true, "androidType": "Pattern",
                  "pattern": {"pattern": "0, 40,30", "amplitudes": "0,200,10"}})");
    for (const char* id : {"nope", "unknown", "wave"}) {
        HapticManager::Instance().Play(id);
        Wait(0.5);
    }
    // The last three runs are those of "wave", whose override is used although its type is
    // unknown. Its first step has length 0 and leaves no run, then come 40 at strength 200 and 30
    // at strength 10, and the motor stops. The space in "0, 40,30" does no harm.
    EXPECT_EQ(runs, (Runs{{255, 50}, {0, 50}, {255, 50}, {0, 0}, {200, 40}, {10, 30}, {0, 0}}));
}

TEST_F(HapticManagerTest, TheSwitchIsReadOnlyWhenASequenceStarts) {
    Configure(R"({"Id": "three", "isContinuous": true, "continuousHaptics": [
                     {"Id": "missing", "continuousDuration": 5, "times": 1},
                     {"Id": "pop", "continuousDuration": 0.3, "times": 3}]})");
    HapticManager::Instance().Play("three");
    // Switched off while the first sequence is running. That one goes on to its third pop, and the
    // second call starts nothing.
    Kavrin::UserProfileData::Ins().vibrateOn = false;
    HapticManager::Instance().Play("three");
    // Three pops spread over 0.3 come 0.1 apart, and the counts are taken halfway between them, at
    // 0.05, 0.15, 0.25 and 0.35. The first is there at once, so the missing step's duration of 5
    // is not waited for.
    for (const int expected : {1, 2, 3, 3}) {
        Wait(0.05);
        EXPECT_EQ(Pops(), expected);
        Wait(0.05);
    }
}

TEST_F(HapticManagerTest, MalformedPatternsAndCircularStepsAreLoggedAndSkipped) {
    // Entry a names itself, and also b, which leads back to a. Each of the two circles is logged
    // and skipped, and the pop after them is still played.
    Configure(R"({"Id": "a", "isContinuous": true, "continuousHaptics": [
                     {"Id": "a", "times": 1}, {"Id": "b", "times": 1}, {"Id": "pop", "times": 1}]},
                 {"Id": "b", "isContinuous": true, "continuousHaptics": [{"Id": "a", "times": 1}]})");
    HapticManager::Instance().Play("a");
    Wait(1);
    EXPECT_EQ(Pops(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("step of itself"), HasSubstr("step of itself")));

    runs.clear();
    Haptic haptic;
    haptic.androidOverride = true;
    haptic.androidType = AndroidHapticType::Pattern;
    // In turn: no lengths, an empty part, a part that is no number, one length for two strengths,
    // a trailing comma, and a negative length. Each is rejected as a whole, so not even the valid
    // parts reach the motor.
    for (const char* lengths : {"", "5,,5", "5,x", "5", "5,5,", "-5,5"}) {
        haptic.pattern = {lengths, "9,9"};
        HapticManager::Instance().Play(haptic);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("malformed"))) << lengths;
    }
    EXPECT_TRUE(runs.empty());
}
