#include "engine/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

// The format of the game's sounds: anything richer would only multiply the memory that they take.
constexpr int SAMPLE_RATE = 22050;
constexpr int MONO = 1;
constexpr int BUFFER_FRAMES = 256;  // 12 ms: a tap is answered at once
constexpr int CHANNEL_COUNT = 48;
constexpr float MIN_PITCH = 0.25f;
constexpr float MAX_PITCH = 4;

int ToVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The file's samples in the output's format, read as if recorded `pitch` times as fast.
std::vector<Uint8> Decode(const std::string& file, float pitch) {
    SDL_AudioSpec spec{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &bytes, &length)) return {};
    std::vector<Uint8> samples(bytes, bytes + length);
    SDL_FreeWAV(bytes);

    SDL_AudioCVT conversion{};
    const int rate = static_cast<int>(static_cast<float>(spec.freq) * pitch);
    if (SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, rate, AUDIO_S16SYS, MONO, SAMPLE_RATE) <
        0) {
        return {};
    }
    samples.resize(samples.size() * conversion.len_mult);
    conversion.buf = samples.data();
    conversion.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&conversion) < 0) return {};
    return {samples.begin(), samples.begin() + conversion.len_cvt};
}

// On a machine without a sound card ALSA prints a screenful, though that is no error here.
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    struct Quiet {
        static void Ignore(const char*, int, const char*, int, const char*, ...) {}
    };
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(Handler)>(setHandler)(Quiet::Ignore);
    }
}

}  // namespace

// The open mixer with the clips decoded for it so far.
class AudioDevice::Output {
public:
    ~Output() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* Chunk(const AudioClip& clip, float pitch) {
        auto [entry, isNew] = _decoded.try_emplace({clip.File(), pitch});
        auto& [samples, chunk] = entry->second;
        if (isNew) {
            samples = Decode(clip.File(), pitch);
            chunk = {0, samples.data(), static_cast<Uint32>(samples.size()), MIX_MAX_VOLUME};
        }
        return samples.empty() ? nullptr : &chunk;
    }

private:
    struct Decoded {
        std::vector<Uint8> samples;
        Mix_Chunk chunk{};
    };

    std::map<std::pair<std::string, float>, Decoded> _decoded;
};

AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

bool AudioDevice::Open() {
    if (_output) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SilenceAlsa();
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, MONO, BUFFER_FRAMES, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    _output = std::make_unique<Output>();
    return true;
}

void AudioDevice::Close() {
    _output.reset();
}

// A channel is tagged with the voice it last took, so a stale voice finds no channel.
AudioDevice::Voice AudioDevice::Play(const AudioClip& clip, bool loop, float gain, float pitch) {
    if (!_output) return NO_VOICE;
    Mix_Chunk* chunk = _output->Chunk(clip, std::clamp(pitch, MIN_PITCH, MAX_PITCH));
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return NO_VOICE;
    Mix_GroupChannel(channel, ++_lastVoice);
    Mix_Volume(channel, ToVolume(gain));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return _lastVoice;
}

void AudioDevice::SetGain(Voice voice, float gain) {
    if (!_output || voice == NO_VOICE) return;
    if (const int channel = Mix_GroupOldest(voice); channel >= 0) Mix_Volume(channel, ToVolume(gain));
}

void AudioDevice::Stop(Voice voice) {
    if (_output && voice != NO_VOICE) Mix_HaltGroup(voice);
}

}  // namespace engine
