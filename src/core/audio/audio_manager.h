#pragma once

#include <string_view>
#include <vector>

#include "core/audio/sound.h"
#include "core/singletons/component_singletons.h"
#include "core/singletons/singleton_script_object.h"

namespace Kavrin {

/// The tables of AudioManager. A look-up answers null when there is no such entry.
class AudioSettings : public SingletonScriptObject<AudioSettings> {
public:
    const Sound* GetSound(std::string_view name) const { return FindSound(_sounds, name); }
    const Sound* GetMusic(std::string_view name) const { return FindSound(_musics, name); }
    const Sound* GetSound(int index) const;
    const Sound* GetMusic(int index) const;
    const Sound* GetRandomMusic() const;

    void Describe(engine::Fields& fields) { fields("_sounds", _sounds)("_musics", _musics); }

private:
    std::vector<Sound> _sounds;
    std::vector<Sound> _musics;
};

/// A player with looping music that, unlike SoundManager, adds sources rather than drop an effect.
/// It is switched by a bool on the bus scope "UpdateSound", not by the profile.
class AudioManager : public SingletonMono<AudioManager> {
public:
    static constexpr int ShortVibration = 25;
    static constexpr int LongVibration = 50;

    /// `sound` is a name or an index.
    static void Play(auto sound, float volumePercentage = 1, float pitch = 1) {
        if (AudioManager* manager = Ins()) manager->PlaySound(sound, volumePercentage, pitch);
    }
    static void PlayM(int index);
    static void PlayRandomM();
    static void StopAll();
    static void SetVolume(float volume);
    static float GetVolume();

    void Init();
    bool IsEnable() const { return _isSoundEnable; }
    void PlaySound(auto sound, float volumePercentage = 1, float pitch = 1) {
        if (const auto* settings = AudioSettings::Ins())
            StartEffect(settings->GetSound(sound), volumePercentage, pitch);
    }
    engine::AudioSource& GetAudioSourceAvail();
    void PlayMusic(int index);
    void PlayRandomMusic();
    /// Stops the music and every effect.
    void ReleaseSounds();
    void SetVolumeC(float volume);

private:
    void OnEnable() override;
    void OnDisable() override;
    void StartEffect(const Sound* sound, float volumePercentage, float pitch);
    void StartMusic(const Sound* music);
    engine::AudioSource& AddEffectSource();

    float _volume = 1;
    engine::Handle<engine::AudioSource> _musicSource;
    std::vector<engine::Handle<engine::AudioSource>> _listAudioSource;
    bool _isSoundEnable = true;
};

}  // namespace Kavrin
