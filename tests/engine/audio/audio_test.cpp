/*
 * Checks sound by measuring samples, both in the recorded clips and in what the mixer puts out.
 * Mixed has SDL write its output to a file instead of a loudspeaker, and ReadSamples and Peak
 * reduce such a file to one loudness figure. Comparing that with the clip's own peak shows the
 * volume applied.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/assets/fields.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

constexpr int WAV_HEADER_BYTES = 44;

std::vector<int16_t> ReadSamples(const std::filesystem::path& file, int skippedBytes = 0) {
    std::ifstream stream(file, std::ios::binary);
    stream.ignore(skippedBytes);
    std::vector<int16_t> samples;
    // A missing file or an odd last byte just ends the loop, so the result may be empty.
    for (int16_t sample = 0; stream.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        samples.push_back(sample);
    return samples;
}

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    // Widening to int first lets -32768 become 32768, which int16_t cannot hold.
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

class AudioTest : public EngineTest {
protected:
    // The variable belongs to the whole process and would otherwise carry over into later tests.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    // What reaches the loudspeaker from `play` on, until there is half a second of it.
    std::vector<int16_t> Mixed(const Action& play) {
        constexpr std::uintmax_t HALF_SECOND = 22050 * sizeof(int16_t);
        const auto file = _folder.Path() / "mixed.raw";
        // SDL reads these when the device opens, so they must be set before Open.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        if (!Global<AudioDevice>().Open()) return {};
        play();
        const std::uintmax_t enough = std::filesystem::file_size(file) + HALF_SECOND;
        // Gives up after 3000 waits of 10 ms, about 30 seconds, so a stalled device cannot hang
        // the test.
        for (int waits = 0; waits < 3000 && std::filesystem::file_size(file) < enough; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Global<AudioDevice>().Close();
        return ReadSamples(file);
    }

    AudioSource& source = Node::Create().Add<AudioSource>();

private:
    TempFolder _folder;
};

}  // namespace

TEST_F(AudioTest, ASoundIsReallyMixedAtItsSourcesAndItsGroupsVolume) {
    source.clip = AudioClip::Load("PairClear");
    const double recorded = Peak(ReadSamples(source.clip.File(), WAV_HEADER_BYTES));
    ASSERT_GT(recorded, 3000);
    EXPECT_NEAR(Peak(Mixed([&] { source.Play(); })) / recorded, 1, 0.05);

    const auto mixer = LoadAsset<AudioMixer>("audio_mixer");
    source.SetOutput(mixer->FindMatchingGroup("Sound"));
    source.SetVolume(0.5f);
    ASSERT_TRUE(mixer->SetFloat("soundVolume", -6));
    // A volume of 0.5 times -6 dB, a factor of about 0.501, gives 0.25.
    EXPECT_NEAR(Peak(Mixed([&] { source.Play(); })) / recorded, 0.25, 0.02);
}

TEST_F(AudioTest, AStoppedLoopFallsSilent) {
    source.clip = AudioClip::Load("ButtonClick");
    // Looping ensures that the silence comes from Stop and not from the clip running out.
    source.loop = true;
    const auto mixed = Mixed([&] {
        source.Play();
        source.Stop();
    });
    ASSERT_GT(mixed.size(), 20000u);
    // Mixed waits for 22050 samples after Stop, so the last 20000 all lie behind it.
    EXPECT_EQ(Peak({mixed.end() - 20000, mixed.end()}), 0);
}

TEST_F(AudioTest, WithoutADeviceASourceStillPlaysForItsClipsLength) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(Global<AudioDevice>().Open());
    source.clip = AudioClip::Load("NoPairLeft");
    source.Play();
    // The two waits straddle the clip's end, 0.05 seconds before and 0.05 after.
    Wait(source.clip.Length() - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, EverySoundIsShortUnclippedAndWithoutAClickAtItsEnds) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(BuiltInAssetFolder() / "sounds")) {
        SCOPED_TRACE(file.path().stem());
        const auto samples = ReadSamples(file.path(), WAV_HEADER_BYTES);
        // Below 16000, two sounds peaking together stay under the 16-bit limit of 32767.
        EXPECT_THAT(Peak(samples), testing::AllOf(testing::Gt(3000), testing::Lt(16000)));
        EXPECT_LT(Peak({samples.front(), samples.back()}), 30);
        EXPECT_LT(AudioClip::Load(file.path().stem().string()).Length(), 2.5f);
        ++count;
    }
    // An empty folder would otherwise pass without checking anything.
    EXPECT_GT(count, 0);
    // The lose screen waits for this one.
    EXPECT_GT(AudioClip::Load("NoPairLeft").Length(), 0.4f);
}
