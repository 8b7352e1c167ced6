#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"

namespace engine {

class Fields;

/// A bus through which audio sources sound.
struct AudioMixerGroup {
    std::string path;
    /// The name under which the mixer exposes `decibels`.
    std::string volumeParameter;
    float decibels = 0;
    Signal<> OnVolumeChanged;

    float Gain() const;
    void Describe(Fields& fields);
};

/// A configuration asset: the groups, and their volumes by name.
class AudioMixer {
public:
    /// The first group whose path holds `subPath`, or null.
    std::shared_ptr<AudioMixerGroup> FindMatchingGroup(std::string_view subPath) const;
    /// False when no group exposes that parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    void Describe(Fields& fields);

private:
    AudioMixerGroup* Exposing(std::string_view parameter) const;

    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

}  // namespace engine
