/*
 * Describes, binds and plays one entry of a table; SetSource has to come before Play, which goes
 * straight through the handle.
 */
#include "core/audio/sound.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Kavrin {

void Sound::Describe(engine::Fields& fields) {
    fields("name", name)("clip", clip);
}

void Sound::SetSource(engine::AudioSource& audioSource) {
    source = audioSource;
    source->clip = clip;
}

void Sound::Play() const {
    // Resets volume and pitch so that earlier changes to the source don't carry over.
    source->SetVolume(1);
    source->pitch = 1;
    source->Play();
}

const Sound* FindSound(std::span<const Sound> sounds, std::string_view name) {
    const auto found = std::ranges::find(sounds, name, &Sound::name);
    return found == sounds.end() ? nullptr : &*found;
}

}  // namespace Kavrin
