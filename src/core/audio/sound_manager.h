#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/audio/sound.h"
#include "core/audio/sound_names.h"
#include "core/singletons/component_singletons.h"

namespace engine {
class AudioMixer;
}

/// Plays the game's sounds by name while the profile's sound switch is on. Unless a layout gives it a
/// table it reads "GameAssets/SoundManager", so it works from the first use on.
class SoundManager : public ComponentSingleton<SoundManager>, public SoundNames {
public:
    static constexpr int SOURCE_COUNT = 16;

    void Play(std::string_view name, float volume = 1);
    /// The index of the source that took it; -1 when all are busy and it is dropped.
    int PlayClip(const engine::AudioClip& clip, bool loop, float volume);
    bool IsPlaying(std::string_view soundName) const;
    bool IsPlaying(const engine::AudioClip& clip) const;
    void StopClip(const engine::AudioClip& clip);

    void PlaySoundClick(bool withVibrate = true) { PlayButton(SOUND_BUTTON_CLICK, withVibrate); }
    void PlaySoundDisableClick(bool withVibrate = true) { PlayButton(SOUND_BUTTON_DISABLE, withVibrate); }
    void PlaySoundPlay(bool withVibrate = true) { PlayButton(SOUND_PLAY, withVibrate); }
    /// Never overlaps itself.
    void PlaySoundUnlockTheme();

    /// Takes source 0, whatever effect that is playing.
    void PlayMusic(const engine::AudioClip& clip, bool loop = true);
    /// Linear, 0 to 1. Effects use the music source too when it is free, so keep the two alike.
    void SetMusicVolume(float volume) { SetMixerVolume("musicVolume", volume); }
    void SetSoundVolume(float volume) { SetMixerVolume("soundVolume", volume); }
    static float ConvertLinearToDecibel(float linear);

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void PlayButton(std::string_view name, bool withVibrate);
    void SetMixerVolume(std::string_view parameter, float volume);
    /// Logs a name that is missing.
    const Kavrin::Sound* Find(std::string_view name) const;

    std::shared_ptr<engine::AudioMixer> _audioMixer;
    std::array<engine::Handle<engine::AudioSource>, SOURCE_COUNT> _audioSources;
    std::vector<Kavrin::Sound> _sounds;
};
