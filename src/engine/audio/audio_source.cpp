/*
 * Starts and stops voices on the shared AudioDevice and keeps an end time of its own beside them.
 * Whether the source is playing follows from that time alone, even when the device gave no voice.
 * SetVolume, SetOutput and the group's signal all lead to ApplyGain, which updates the voice in
 * progress.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/audio/audio_mixer.h"
#include "engine/base/frame_time.h"
#include "engine/base/trace.h"
#include "engine/layout/binding.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("loop", loop)("pitch", pitch)("volume", _volume);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    ApplyGain();
}

void AudioSource::SetOutput(std::shared_ptr<AudioMixerGroup> group) {
    // Disconnect while `_output` still points to the old group, or its changes would go on calling
    // this source.
    if (_output) _output->OnVolumeChanged.Disconnect(*this);
    _output = std::move(group);
    if (_output) _output->OnVolumeChanged.Connect(*this, [this] { ApplyGain(); });
    ApplyGain();
}

void AudioSource::Play() {
    Stop();
    if (!clip || pitch <= 0) return;
    _voice = Sound(clip, loop);
    // A higher pitch ends sooner: a 3 s clip at pitch 1.5 ends after 2 s.
    _endTime =
        loop ? std::numeric_limits<double>::infinity() : Time().unscaledElapsed + clip.Length() / pitch;
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    // The voice is not kept, so neither Stop nor a later volume change reaches it.
    if (shot) Sound(shot, false);
}

void AudioSource::Stop() {
    Global<AudioDevice>().Stop(std::exchange(_voice, AudioDevice::NO_VOICE));
    _endTime = 0;
}

bool AudioSource::IsPlaying() const {
    return Time().unscaledElapsed < _endTime;
}

AudioDevice::Voice AudioSource::Sound(const AudioClip& sounded, bool looped) const {
    AddTrace("sound", sounded.Name(), {{"volume", std::round(_volume * 100.0) / 100}});
    return Global<AudioDevice>().Play(sounded, looped, Gain(), pitch);
}

float AudioSource::Gain() const {
    return _volume * (_output ? _output->Gain() : 1);
}

void AudioSource::ApplyGain() const {
    Global<AudioDevice>().SetGain(_voice, Gain());
}

}  // namespace engine
