/*
 * Declares the audio settings and the controller state that Init fills from them, from the target
 * node and from the preferences.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/audio/template_clips.h"
#include "engine/audio/audio_source.h"

namespace Sorbel {

/// Milliseconds.
struct Vibrations {
    int shortVibration = 0;
    int longVibration = 0;

    void Describe(engine::Fields& fields);
};

struct AudioSettings {
    Music music;
    Sounds sounds;
    Vibrations vibrations;

    void Describe(engine::Fields& fields);
};

/// The framework's own audio state: `Global<AudioController>()`. The game plays through SoundManager instead.
class AudioController {
public:
    static constexpr int AUDIO_SOURCES_AMOUNT = 4;

    void Init(std::shared_ptr<const AudioSettings> audioSettings, engine::Node& target);

    // Null until Init has succeeded; a second Init then changes nothing.
    std::shared_ptr<const AudioSettings> settings;
    std::vector<engine::AudioClip> musicClips;
    std::vector<engine::Handle<engine::AudioSource>> sources;
    // This default and the volume's hold only until Init reads the preferences.
    bool vibrationEnabled = true;
    float volume = 1;
};

}  // namespace Sorbel
