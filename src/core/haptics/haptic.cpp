/*
 * Binds the fields of the haptic structures to the names under which engine::Fields handles them,
 * and looks entries up by id.
 */
#include "core/haptics/haptic.h"

#include <algorithm>

#include "engine/assets/fields.h"

void PatternHaptic::Describe(engine::Fields& fields) {
    fields("pattern", pattern)("amplitudes", amplitudes);
}

void ContinuousHaptic::Describe(engine::Fields& fields) {
    fields("Id", Id)("continuousDuration", continuousDuration)("times", times);
}

void Haptic::Describe(engine::Fields& fields) {
    fields("Id", Id)("type", type);
    fields("androidOverride", androidOverride)("androidType", androidType);
    fields("duration", duration)("pattern", pattern)("feedbackConstants", feedbackConstants);
    fields("iOSOverride", iOSOverride)("iOSType", iOSType)("intensity", intensity);
    fields("isContinuous", isContinuous)("continuousHaptics", continuousHaptics);
}

void HapticConfiguration::Describe(engine::Fields& fields) {
    fields("Haptics", Haptics);
}

// A linear search whose result points into Haptics itself, so it must not be kept across anything
// that reassigns the vector or adds to it.
const Haptic* HapticConfiguration::Find(std::string_view id) const {
    const auto found = std::ranges::find(Haptics, id, &Haptic::Id);
    return found == Haptics.end() ? nullptr : &*found;
}
