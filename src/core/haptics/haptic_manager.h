#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/haptics/haptic.h"
#include "engine/scene/component.h"

/// Plays vibration patterns by id while the profile's vibration switch is on. Unless a layout gives it
/// a configuration it reads "GameAssets/HapticConfiguration".
class HapticManager : public engine::Component {
public:
    static constexpr const char* HTC_BUTTON_CLICK = "HTC_BUTTON_CLICK";
    static constexpr const char* HTC_NUMBER_SELECT = "HTC_NUMBER_SELECT";
    static constexpr const char* HTC_MATCH_SUCCESS = "HTC_MATCH_SUCCESS";
    static constexpr const char* HTC_MATCH_FAILED = "HTC_MATCH_FAILED";
    static constexpr const char* HTC_LINE_CLEAR_CONTINUOUS = "HTC_LINE_CLEAR_CONTINUOUS";
    static constexpr const char* HTC_LINE_CLEAR_DOUBLE_CONTINUOUS = "HTC_LINE_CLEAR_DOUBLE_CONTINUOUS";
    static constexpr const char* HTC_GEM_COLLECT = "HTC_GEM_COLLECT";
    static constexpr const char* HTC_NEW_RECORD = "HTC_NEW_RECORD";

    /// The one created last; when there is none, a new one that is kept across scenes.
    static HapticManager& Instance();

    /// An id that is not configured plays nothing.
    void Play(std::string_view id);
    /// Without a look at the switch, unless it is a sequence.
    void Play(const Haptic& haptic) { Play(haptic, {}); }
    /// A sequence that has started runs to its end, whatever becomes of the switch.
    void PlayContinous(const std::vector<ContinuousHaptic>& steps) { PlayContinous(steps, {}); }

    void Describe(engine::Fields& fields) override;

    HapticConfiguration Config;

private:
    /// The ids of the sequences that led here.
    using Ancestry = std::vector<std::string>;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Play(const Haptic& haptic, Ancestry ancestry);
    void PlayContinous(const std::vector<ContinuousHaptic>& steps, Ancestry ancestry);
    engine::Routine PlayContinousIE(std::vector<ContinuousHaptic> steps, Ancestry ancestry);
};
