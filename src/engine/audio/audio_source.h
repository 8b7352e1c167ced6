#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace engine {

struct AudioMixerGroup;

/// Plays one clip at a time. It counts as playing by the frame loop's time, so the game behaves the
/// same with and without a loudspeaker. Every start is traced as a "sound".
class AudioSource : public Component {
public:
    /// These three take effect at the next Play.
    AudioClip clip;
    bool loop = false;
    float pitch = 1;

    /// Linear, 0 to 1, before the mixer.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    const std::shared_ptr<AudioMixerGroup>& Output() const { return _output; }
    void SetOutput(std::shared_ptr<AudioMixerGroup> group);

    /// From the beginning.
    void Play();
    /// On top of whatever is playing, and without making the source busy.
    void PlayOneShot(const AudioClip& shot);
    void Stop();
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

private:
    void OnDisable() override { Stop(); }
    AudioDevice::Voice Sound(const AudioClip& sounded, bool looped) const;
    float Gain() const;
    void ApplyGain() const;

    float _volume = 1;
    std::shared_ptr<AudioMixerGroup> _output;
    AudioDevice::Voice _voice = AudioDevice::NO_VOICE;
    double _endTime = 0;
};

}  // namespace engine
