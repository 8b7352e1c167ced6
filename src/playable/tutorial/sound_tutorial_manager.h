#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/audio/sound.h"

namespace PlayableAds::Tutorial {

/// The tutorial scene's own sound player, which knows nothing of the profile's sound switch.
class SoundTutorialManager : public engine::Component {
public:
    static constexpr std::string_view SOUND_BUTTON_CLICK = "ButtonClick";
    static constexpr std::string_view SOUND_PAIR_CLEAR = "PairClear";
    static constexpr std::string_view SOUND_CHO0SE_NUMBER = "ChooseNumber";
    static constexpr std::string_view DRAW_CIRCLE = "DrawCircle";
    static constexpr std::string_view DRAW_LINE = "DrawLine";
    static constexpr std::string_view DRAW_NUMBER = "DrawNumber";
    static constexpr std::string_view HINT_NUMBER = "HintNumber";
    static constexpr int SOURCE_COUNT = 7;

    void Play(std::string_view name, bool loop = false);
    /// The index of the source that took it; -1 when all are busy and it is dropped.
    int PlayClip(const engine::AudioClip& clip, bool loop);
    /// On top of whatever source 0 is playing, so it is never dropped.
    void PlayOneShot(std::string_view name);
    int PlayClipOneShot(const engine::AudioClip& clip);
    void stop(std::string_view name);
    void StopClip(const engine::AudioClip& clip);
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying(const engine::AudioClip& clip) const;

    /// On source 0, unless that already holds the clip.
    void PlayMusic(const engine::AudioClip& clip, bool loop);
    static float ConvertLinearToDecibel(float linear);

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    /// Logs a name that is missing.
    const Kavrin::Sound* Find(std::string_view name) const;
    /// Logs an entry without a clip too.
    engine::AudioClip ClipOf(std::string_view name) const;

    std::array<engine::Handle<engine::AudioSource>, SOURCE_COUNT> _audioSources;
    std::vector<Kavrin::Sound> _sounds;
};

}  // namespace PlayableAds::Tutorial
