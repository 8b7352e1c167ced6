/*
 * Finds mixer groups by path or by exposed parameter, and turns their decibels into the linear
 * factor that audio sources multiply by.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/assets/fields.h"

namespace engine {

float AudioMixerGroup::Gain() const {
    // 0 dB gives 1, -20 dB gives 0.1, and a positive value gives more than 1.
    return std::pow(10.f, decibels / 20);
}

void AudioMixerGroup::Describe(Fields& fields) {
    fields("path", path)("volumeParameter", volumeParameter)("decibels", decibels);
}

void AudioMixer::Describe(Fields& fields) {
    fields("groups", _groups);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindMatchingGroup(std::string_view subPath) const {
    for (const auto& group : _groups) {
        // A match anywhere in the path counts, so an empty `subPath` finds the first group that is
        // not null.
        if (group && group->path.find(subPath) != std::string::npos) return group;
    }
    return nullptr;
}

AudioMixerGroup* AudioMixer::Exposing(std::string_view parameter) const {
    for (const auto& group : _groups) {
        if (group && group->volumeParameter == parameter) return group.get();
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = Exposing(parameter);
    if (!group) return false;
    group->decibels = decibels;
    // The value must be stored before this signal, because sources recompute their gain from it in
    // their handlers.
    group->OnVolumeChanged();
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = Exposing(parameter);
    return group ? std::optional(group->decibels) : std::nullopt;
}

}  // namespace engine
