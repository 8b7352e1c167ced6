/*
 * Plays named sounds on a fixed set of 16 sources, which OnCreate adds after it has the table and
 * the mixer. A name goes through Find to its clip and on to the first idle source. Music takes
 * source 0, which effects may use too. The profile's switch is read in Play alone, so PlayClip and
 * PlayMusic don't depend on it.
 */
#include "core/audio/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "core/haptics/haptic_manager.h"
#include "core/resources/resource_manager.h"
#include "data/records/user_profile_data.h"
#include "engine/audio/audio_mixer.h"
#include "engine/layout/binding.h"

using engine::AudioClip;
using engine::Format;

REGISTER_COMPONENT(SoundManager);

void SoundManager::Describe(engine::Fields& fields) {
    fields("sounds", _sounds);
}

void SoundManager::OnCreate() {
    ComponentSingleton::OnCreate();
    if (_sounds.empty()) {
        engine::ReadAssetFile(
            "GameAssets/SoundManager", engine::BuiltInAssets(),
            [this](const engine::FieldValue& table) { engine::Fields::Read(table, *this); });
    }
    _audioMixer = ResourceManager::Instance()
                      .LoadResourceUnit<engine::AudioMixer>("audio_mixer")
                      .As<engine::AudioMixer>();
    for (int index = 0; index < SOURCE_COUNT; ++index) {
        auto& source = GetNode().Add<engine::AudioSource>();
        // The group follows the source and not the clip, so an effect that lands on source 0 goes
        // out through "Music". Without a mixer no output is set, and SetMixerVolume does nothing.
        if (_audioMixer) source.SetOutput(_audioMixer->FindMatchingGroup(index == 0 ? "Music" : "Sound"));
        _audioSources[index] = source;
    }
}

const Kavrin::Sound* SoundManager::Find(std::string_view name) const {
    const Kavrin::Sound* sound = FindSound(_sounds, name);
    if (!sound) engine::LogError(Format("Sound {0} Not Found!", name));
    return sound;
}

void SoundManager::Play(std::string_view name, float volume) {
    // Checked before the look-up, so a missing name is not logged while sound is off.
    if (!Kavrin::UserProfileData::Ins().soundOn) return;
    GameLog::LogI(Format("[sound] {0}", name));
    const Kavrin::Sound* sound = Find(name);
    if (!sound) return;
    if (sound->clip) {
        PlayClip(sound->clip, false, volume);
    } else {
        GameLog::LogC(Format("@Jorn: clip {0} is not assigned", name));
    }
}

int SoundManager::PlayClip(const AudioClip& clip, bool loop, float volume) {
    for (int index = 0; index < SOURCE_COUNT; ++index) {
        engine::AudioSource& source = *_audioSources[index];
        if (source.IsPlaying()) continue;
        GameLog::LogI(Format("[@Jorn Sound] Play: {0}@ vol = {1}", clip.Name(), volume));
        source.clip = clip;
        source.loop = loop;
        source.SetVolume(volume);
        source.Play();
        return index;
    }
    return -1;
}

// Compares clips, not names: two entries that share a clip both count as playing. A missing name
// is logged by Find and answers false.
bool SoundManager::IsPlaying(std::string_view soundName) const {
    const Kavrin::Sound* sound = Find(soundName);
    return sound && sound->clip && IsPlaying(sound->clip);
}

bool SoundManager::IsPlaying(const AudioClip& clip) const {
    return std::ranges::any_of(
        _audioSources, [&](const auto& source) { return source->IsPlaying() && source->clip == clip; });
}

void SoundManager::StopClip(const AudioClip& clip) {
    for (const auto& source : _audioSources) {
        if (source->clip == clip) source->Stop();
    }
}

void SoundManager::PlayButton(std::string_view name, bool withVibrate) {
    Play(name);
    // Doesn't depend on Play having found a free source or the sound being on.
    if (withVibrate) HapticManager::Instance().Play(HapticManager::HTC_BUTTON_CLICK);
}

void SoundManager::PlaySoundUnlockTheme() {
    if (!IsPlaying(SOUND_UNLOCK_THEME)) Play(SOUND_UNLOCK_THEME);
}

void SoundManager::PlayMusic(const AudioClip& clip, bool loop) {
    engine::AudioSource& source = *_audioSources.front();
    // A repeated request for the clip the source holds must not restart it from the beginning.
    if (source.clip && source.clip == clip) return;
    source.clip = clip;
    source.loop = loop;
    source.Play();
}

float SoundManager::ConvertLinearToDecibel(float linear) {
    constexpr float SILENCE = -144;
    // The logarithm of 0 is minus infinity, so silence gets a finite floor. Otherwise 1 gives 0
    // dB, 0.5 about -6 and 0.1 gives -20.
    return linear == 0 ? SILENCE : 20 * std::log10(linear);
}

void SoundManager::SetMixerVolume(std::string_view parameter, float volume) {
    if (_audioMixer) _audioMixer->SetFloat(parameter, ConvertLinearToDecibel(volume));
}
