/*
 * Plays sounds by name or by clip through a fixed set of audio sources on its own node. A name is
 * looked up in the list by Find, turned into a clip by ClipOf and passed to the method that takes
 * a clip. Ordinary sounds take the first idle source, while one-shots and music go to source 0, so
 * that one is shared by all three.
 */
#include "playable/tutorial/sound_tutorial_manager.h"

#include "core/audio/sound_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"

namespace PlayableAds::Tutorial {

using engine::AudioClip;

REGISTER_COMPONENT(SoundTutorialManager);

void SoundTutorialManager::Describe(engine::Fields& fields) {
    fields("sounds", _sounds);
}

void SoundTutorialManager::OnCreate() {
    // PlayClip, StopClip and PlayMusic use the sources without a check, so this has to run before
    // them.
    for (auto& source : _audioSources) source = GetNode().Add<engine::AudioSource>();
}

void SoundTutorialManager::Play(std::string_view name, bool loop) {
    // An empty clip counts as false, so an unknown name or an entry without a clip ends here,
    // already logged by Find or ClipOf.
    if (const AudioClip clip = ClipOf(name)) PlayClip(clip, loop);
}

int SoundTutorialManager::PlayClip(const AudioClip& clip, bool loop) {
    for (int index = 0; index < SOURCE_COUNT; ++index) {
        engine::AudioSource& source = *_audioSources[index];
        // The search starts from 0 on each call. With sources 0 and 1 busy, the sound goes to
        // source 2 and 2 is returned.
        if (source.IsPlaying()) continue;
        source.clip = clip;
        source.loop = loop;
        source.SetVolume(1);
        source.Play();
        return index;
    }
    return -1;
}

void SoundTutorialManager::PlayOneShot(std::string_view name) {
    if (const AudioClip clip = ClipOf(name)) PlayClipOneShot(clip);
}

int SoundTutorialManager::PlayClipOneShot(const AudioClip& clip) {
    const auto& source = _audioSources.front();
    if (!source) return -1;
    source->SetVolume(1);
    source->PlayOneShot(clip);
    return 0;
}

void SoundTutorialManager::stop(std::string_view name) {
    if (const AudioClip clip = ClipOf(name)) StopClip(clip);
}

void SoundTutorialManager::StopClip(const AudioClip& clip) {
    for (const auto& source : _audioSources) {
        // The same clip may be sounding on several sources at once, so the loop goes on after a
        // match.
        if (source->IsPlaying() && source->clip == clip) source->Stop();
    }
}

bool SoundTutorialManager::IsPlaying(std::string_view name) const {
    const Kavrin::Sound* sound = Find(name);
    // Goes through Find rather than ClipOf, so an entry without a clip gives a plain false with no
    // message.
    return sound && sound->clip && IsPlaying(sound->clip);
}

bool SoundTutorialManager::IsPlaying(const AudioClip& clip) const {
    return std::ranges::any_of(
        _audioSources, [&](const auto& source) { return source->IsPlaying() && source->clip == clip; });
}

void SoundTutorialManager::PlayMusic(const AudioClip& clip, bool loop) {
    engine::AudioSource& source = *_audioSources.front();
    // Compares the clip held, not whether it is sounding, so repeated requests leave the music
    // where it is.
    if (source.clip == clip) return;
    source.clip = clip;
    source.loop = loop;
    source.Play();
}

float SoundTutorialManager::ConvertLinearToDecibel(float linear) {
    return SoundManager::ConvertLinearToDecibel(linear);
}

const Kavrin::Sound* SoundTutorialManager::Find(std::string_view name) const {
    const Kavrin::Sound* sound = Kavrin::FindSound(_sounds, name);
    if (!sound) engine::LogError(engine::Format("Sound {0} Not Found!", name));
    return sound;
}

AudioClip SoundTutorialManager::ClipOf(std::string_view name) const {
    const Kavrin::Sound* sound = Find(name);
    if (!sound) return {};
    if (!sound->clip) engine::LogInfo(engine::Format("@Jorn: clip {0} is not assigned", name));
    return sound->clip;
}

}  // namespace PlayableAds::Tutorial
