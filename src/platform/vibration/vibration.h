#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Whatever shakes.
class Motor {
public:
    virtual ~Motor() = default;
    // Gets ready; called once before the first Run.
    virtual void Init() {}
    // Runs at `amplitude` (0 to 255, 0 is still) for at most that long, replacing what it was doing.
    virtual void Run(int amplitude, std::int64_t milliseconds) = 0;
};

// The device's vibration service, engine::Global<Vibration>(). A new vibration replaces the running
// one. Until the application fits a motor, nothing is felt.
class Vibration {
public:
    static constexpr int PLAY_ONCE = -1;
    static constexpr int MAX_AMPLITUDE = 255;

    void SetMotor(std::unique_ptr<Motor> motor);

    void Init();
    void Cancel();
    void VibrateDefault();
    void Vibrate(std::int64_t milliseconds);
    // Segment i lasts lengths[i] ms at amplitudes[i]; after the last it goes on from segment `repeat`.
    void VibrateWaveform(std::span<const std::int64_t> lengths, std::span<const int> amplitudes, int repeat);
    // Segments that are off and on in turn, the first one off.
    void VibratePattern(std::span<const std::int64_t> lengths, int repeat);
    // A named interface feedback such as "CONFIRM".
    void PerformFeedback(std::string_view name);

    // Moves the running waveform on; to be called every frame.
    void Advance(float seconds);

private:
    struct Segment {
        std::int64_t milliseconds;
        int amplitude;
    };

    void Play(std::vector<Segment> segments, int repeat = PLAY_ONCE);
    void Enter(std::size_t index);

    std::unique_ptr<Motor> _motor;
    bool _isInited = false;
    std::vector<Segment> _segments;
    std::size_t _current = 0;
    int _repeat = PLAY_ONCE;
    double _millisecondsLeft = 0;
};

}  // namespace platform
