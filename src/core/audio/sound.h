#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"

namespace Kavrin {

/// One entry of a table of sounds.
struct Sound {
    std::string name;
    engine::AudioClip clip;
    engine::Handle<engine::AudioSource> source;

    /// Binds the entry to a source of its own, for Play.
    void SetSource(engine::AudioSource& audioSource);
    void Play() const;

    void Describe(engine::Fields& fields);
};

/// The first entry of exactly that name, or null.
const Sound* FindSound(std::span<const Sound> sounds, std::string_view name);

}  // namespace Kavrin
