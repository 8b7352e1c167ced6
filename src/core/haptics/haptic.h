#pragma once

#include <string>
#include <vector>

namespace engine {
class Fields;
}

enum class HapticType { Vibrate, Pop, Peek, Nope };
enum class AndroidHapticType { Cancel, Duration, Pattern, Feedback };
enum class iOSHapticType { Light, Medium, Heavy, Rigid, Soft, Error, Success, Warning };

/// Handed to the vibration service by name.
// clang-format off
enum class HapticFeedbackConstants {
    CLOCK_TICK, CONFIRM, CONTEXT_CLICK, DRAG_START, FLAG_IGNORE_GLOBAL_SETTING, FLAG_IGNORE_VIEW_SETTING,
    GESTURE_END, GESTURE_START, GESTURE_THRESHOLD_ACTIVATE, GESTURE_THRESHOLD_DEACTIVATE, KEYBOARD_PRESS,
    KEYBOARD_RELEASE, KEYBOARD_TAP, LONG_PRESS, NO_HAPTICS, REJECT, SEGMENT_FREQUENT_TICK, SEGMENT_TICK,
    TEXT_HANDLE_MOVE, TOGGLE_OFF, TOGGLE_ON, VIRTUAL_KEY, VIRTUAL_KEY_RELEASE,
};
// clang-format on

/// A waveform as two lists of integers with commas between: milliseconds, and amplitudes up to 255.
struct PatternHaptic {
    std::string pattern;
    std::string amplitudes;

    void Describe(engine::Fields& fields);
};

/// A step of a sequence: the entry `Id`, played `times` times within `continuousDuration` seconds.
struct ContinuousHaptic {
    std::string Id;
    float continuousDuration = 0;
    int times = 0;

    void Describe(engine::Fields& fields);
};

/// A named vibration: a sequence of other entries, else the override, else the preset `type`.
struct Haptic {
    std::string Id;
    HapticType type = HapticType::Vibrate;
    bool androidOverride = false;
    AndroidHapticType androidType = AndroidHapticType::Cancel;
    int duration = 0;
    PatternHaptic pattern;
    HapticFeedbackConstants feedbackConstants = HapticFeedbackConstants::CLOCK_TICK;
    /// These three are for another kind of phone and change nothing here.
    bool iOSOverride = false;
    iOSHapticType iOSType = iOSHapticType::Light;
    float intensity = 1;
    bool isContinuous = false;
    std::vector<ContinuousHaptic> continuousHaptics;

    /// Which of the fields matter for this entry.
    bool CanShowOverride() const { return !isContinuous; }
    bool CanShowHapticType() const { return !isContinuous && !androidOverride && !iOSOverride; }
    bool CanShowDuration() const { return Overrides(AndroidHapticType::Duration); }
    bool CanShowPattern() const { return Overrides(AndroidHapticType::Pattern); }
    bool CanShowConstant() const { return Overrides(AndroidHapticType::Feedback); }
    bool CanShowIntensity() const { return !isContinuous && iOSOverride && iOSType <= iOSHapticType::Soft; }

    void Describe(engine::Fields& fields);

private:
    bool Overrides(AndroidHapticType kind) const {
        return !isContinuous && androidOverride && androidType == kind;
    }
};

struct HapticConfiguration {
    std::vector<Haptic> Haptics;

    /// The first entry of that id, or null.
    const Haptic* Find(std::string_view id) const;
    void Describe(engine::Fields& fields);
};
