/*
 * Plays music on one looping source of its own and effects on a pool of sources that grows when
 * all are busy. The static calls forward to the instance and do nothing without one, while an
 * index goes through AudioSettings, whose null answer means nothing starts. Init creates the music
 * source, so it has to run before music is started, stopped or given a volume. The "UpdateSound"
 * switch is read only when something is about to start.
 */
#include "core/audio/audio_manager.h"

#include "core/collections/core_collections.h"
#include "core/events/event_dispatch.h"

using engine::AudioSource;
using Sorbel::CoreExtensions::IsInRange;

namespace Kavrin {

const Sound* AudioSettings::GetSound(int index) const {
    return IsInRange(_sounds, index) ? &_sounds[index] : nullptr;
}

const Sound* AudioSettings::GetMusic(int index) const {
    return IsInRange(_musics, index) ? &_musics[index] : nullptr;
}

// Below two entries there is nothing to draw: an empty table gives null through GetMusic(0), a
// single entry gives itself.
const Sound* AudioSettings::GetRandomMusic() const {
    return _musics.size() < 2 ? GetMusic(0) : &Sorbel::CoreExtensions::GetRandomItem(_musics);
}

void AudioManager::PlayM(int index) {
    if (AudioManager* manager = Ins()) manager->PlayMusic(index);
}

void AudioManager::PlayRandomM() {
    if (AudioManager* manager = Ins()) manager->PlayRandomMusic();
}

void AudioManager::StopAll() {
    if (AudioManager* manager = Ins()) manager->ReleaseSounds();
}

void AudioManager::SetVolume(float volume) {
    if (AudioManager* manager = Ins()) manager->SetVolumeC(volume);
}

float AudioManager::GetVolume() {
    const AudioManager* manager = Ins();
    return manager ? manager->_volume : 0;
}

void AudioManager::Init() {
    constexpr int FIRST_SOURCES = 5;
    _musicSource = GetNode().Add<AudioSource>();
    for (int added = 0; added < FIRST_SOURCES; ++added) AddEffectSource();
}

void AudioManager::OnEnable() {
    // The handler captures this, so OnDisable has to take it off the bus again, using the same
    // node.
    EventDispatch::AddEvent(
        GetNode(), [this](bool enabled) { _isSoundEnable = enabled; }, "UpdateSound");
}

void AudioManager::OnDisable() {
    EventDispatch::RemoveEvent(GetNode());
}

AudioSource& AudioManager::AddEffectSource() {
    return *_listAudioSource.emplace_back(GetNode().Add<AudioSource>());
}

// The first idle source is reused. With the five from Init busy, a sixth effect adds a source that
// stays in the pool.
AudioSource& AudioManager::GetAudioSourceAvail() {
    for (const auto& source : _listAudioSource) {
        if (!source->IsPlaying()) return *source;
    }
    return AddEffectSource();
}

void AudioManager::StartEffect(const Sound* sound, float volumePercentage, float pitch) {
    if (!_isSoundEnable || !sound) return;
    AudioSource& source = GetAudioSourceAvail();
    source.clip = sound->clip;
    source.pitch = pitch;
    // The percentage scales the manager's volume: 0.5 with a percentage of 0.8 plays at 0.4.
    source.SetVolume(_volume * volumePercentage);
    source.Play();
}

void AudioManager::PlayMusic(int index) {
    if (const auto* settings = AudioSettings::Ins()) StartMusic(settings->GetMusic(index));
}

void AudioManager::PlayRandomMusic() {
    if (const auto* settings = AudioSettings::Ins(); settings && _isSoundEnable)
        StartMusic(settings->GetRandomMusic());
}

void AudioManager::StartMusic(const Sound* music) {
    // Leaving here keeps the music that is already playing untouched.
    if (!_isSoundEnable || !music) return;
    _musicSource->clip = music->clip;
    _musicSource->loop = true;
    _musicSource->SetVolume(1);
    _musicSource->Play();
}

void AudioManager::ReleaseSounds() {
    _musicSource->Stop();
    for (const auto& source : _listAudioSource) source->Stop();
}

void AudioManager::SetVolumeC(float volume) {
    _volume = volume;
    _musicSource->SetVolume(volume);
    for (const auto& source : _listAudioSource) source->SetVolume(volume);
}

}  // namespace Kavrin
