/*
 * Tests the two sound players: SoundManager, with its fixed number of sources, and AudioManager,
 * whose pool grows. What was played is read from the "sound" and "haptic" traces, from the state
 * of the audio sources, and from the errors and log lines.
 */
#include "core/audio/sound_manager.h"

#include "core/audio/audio_manager.h"
#include "core/events/event_dispatch.h"
#include "data/records/user_profile_data.h"
#include "engine/audio/audio_mixer.h"
#include "support/core_test.h"

using engine::AudioClip;
using engine::AudioSource;
using testing::ElementsAre;

using SoundManagerTest = CoreTest;

TEST_F(SoundManagerTest, WorksFromTheFirstUseAndReadsTheSwitchEachTime) {
    SoundManager::Instance().PlaySoundClick(false);
    // Turned off between two calls without telling the manager. The second sound stays out because
    // the switch is read at the time of playing, not remembered from the first use.
    Kavrin::UserProfileData::Ins().soundOn = false;
    SoundManager::Instance().PlaySoundPlay();
    EXPECT_THAT(Traced("sound"), ElementsAre("ButtonClick"));
    EXPECT_THAT(Traced("haptic"), ElementsAre("HTC_BUTTON_CLICK"));
}

TEST_F(SoundManagerTest, TheSeventeenthSoundIsDroppedAndTheFirstIsAsLoudAsTheRest) {
    SoundManager& sounds = SoundManager::Instance();
    const AudioClip clip = AudioClip::Load("PairClear");
    // The return value is the index of the source that took the clip: 0 to 15 for the first
    // sixteen calls and -1 when none is free.
    for (int index = 0; index < 16; ++index) EXPECT_EQ(sounds.PlayClip(clip, false, 1), index);
    EXPECT_EQ(sounds.PlayClip(clip, false, 1), -1);
    // Once the clips have run out, the search finds source 0 free again.
    Wait(clip.Length() + 0.05);
    EXPECT_EQ(sounds.PlayClip(clip, false, 1), 0);

    const auto sources = sounds.GetNode().GetAllInChildren<AudioSource>();
    EXPECT_EQ(sources[0]->Output()->Gain(), sources[1]->Output()->Gain());
    // Setting the two volumes apart shows which source obeys which: the first follows the music
    // volume and the last the sound volume, although the gains of the first two were equal before.
    sounds.SetMusicVolume(0.5f);
    sounds.SetSoundVolume(0);
    EXPECT_NEAR(sources[0]->Output()->Gain(), 0.5, 1e-4);
    EXPECT_NEAR(sources[15]->Output()->Gain(), 0, 1e-4);
}

TEST_F(SoundManagerTest, TheUnlockJingleNeverOverlapsItself) {
    // The calls come at 0, 0.1 and 3.1. The second falls into the first jingle and is dropped, the
    // third comes after its end, so two are traced.
    for (const double pause : {0.1, 3.0, 0.0}) {
        SoundManager::Instance().PlaySoundUnlockTheme();
        Wait(pause);
    }
    EXPECT_EQ(Traced("sound").size(), 2u);
}

TEST_F(SoundManagerTest, WrongEntriesAreReportedAndPlayNothing) {
    const auto& log = RecordedGameLog::Provide();
    // Two entries share a name and the first has no clip. "Mute" stops at that one and does not go
    // on to the second, while "mute" finds nothing because case counts.
    Build(R"({"SoundManager": {"sounds": [{"name": "Mute"}, {"name": "Mute", "clip": "Chime"}]}})");
    SoundManager::Instance().Play("mute");
    SoundManager::Instance().Play("Mute");
    EXPECT_THAT(TakeErrors(), ElementsAre("Sound mute Not Found!"));
    EXPECT_THAT(log.lines, testing::Contains("@Jorn: clip Mute is not assigned"));
    EXPECT_THAT(Traced("sound"), testing::IsEmpty());
}

TEST_F(SoundManagerTest, ThePooledPlayerGrowsAndFollowsTheBus) {
    using Kavrin::AudioManager;
    AudioManager::SetVolume(0.5f);
    for (int count = 0; count < 6; ++count) AudioManager::Play("Chime", 0.5f);
    AudioManager::Play(2);
    AudioManager::PlayRandomM();
    const auto sources = AudioManager::Ins()->GetNode().GetAllInChildren<AudioSource>();
    EXPECT_EQ(std::ranges::count_if(sources, &AudioSource::IsPlaying), 7);

    AudioManager::StopAll();
    AudioManager::Play(0, 0.5f);
    // The bus volume of 0.5 times the percentage of 0.5. Source 1 has been used before, and a
    // percentage applied to its old volume would give 0.125.
    EXPECT_EQ(sources[1]->Volume(), 0.25f) << "the percentage must not compound";
    Kavrin::EventDispatch::RaiseEventWithData(false, "UpdateSound");
    AudioManager::Play(0);
    // Play has been called twice since StopAll, with the event in between, yet a single source may
    // be playing.
    EXPECT_EQ(std::ranges::count_if(sources, &AudioSource::IsPlaying), 1);
}
