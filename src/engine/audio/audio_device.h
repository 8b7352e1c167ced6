#pragma once

#include <memory>

namespace engine {

class AudioClip;

/// The loudspeaker, engine::Global<AudioDevice>(). It stays closed, and everything is silent, until
/// the application opens it; audio sources keep their own time either way.
class AudioDevice {
public:
    /// One sounding of a clip. A voice that has ended is ignored by every operation.
    using Voice = int;
    static constexpr Voice NO_VOICE = 0;

    AudioDevice();
    ~AudioDevice();

    /// False when the machine has no audio output, which is no error.
    bool Open();
    void Close();
    bool IsOpen() const { return _output != nullptr; }

    Voice Play(const AudioClip& clip, bool loop, float gain, float pitch);
    void SetGain(Voice voice, float gain);
    void Stop(Voice voice);

private:
    class Output;

    std::unique_ptr<Output> _output;
    Voice _lastVoice = NO_VOICE;
};

}  // namespace engine
