/*
 * Plays vibrations as lists of timed segments. A request becomes such a list and goes to Play,
 * which starts it through Enter; Advance counts the time down and enters the next segment. Only
 * Enter runs the motor, and when no segment is left it runs it at 0, which stills it.
 */
#include "platform/vibration/vibration.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::int64_t DEFAULT_MILLISECONDS = 400;
constexpr int TICK_AMPLITUDE = 90;
constexpr int FIRM_AMPLITUDE = 180;

}  // namespace

void Vibration::SetMotor(std::unique_ptr<Motor> motor) {
    _motor = std::move(motor);
    // A motor that is fitted after Init is made ready here, one fitted earlier by Init itself.
    if (_isInited) Init();
}

void Vibration::Init() {
    _isInited = true;
    if (_motor) _motor->Init();
}

void Vibration::Cancel() {
    Play({});
}

void Vibration::VibrateDefault() {
    Vibrate(DEFAULT_MILLISECONDS);
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    Play({{milliseconds, MAX_AMPLITUDE}});
}

void Vibration::VibrateWaveform(std::span<const std::int64_t> lengths, std::span<const int> amplitudes,
                                int repeat) {
    std::vector<Segment> segments;
    // Where one list is longer, its surplus is ignored.
    for (std::size_t i = 0; i < std::min(lengths.size(), amplitudes.size()); ++i) {
        segments.push_back({lengths[i], std::clamp(amplitudes[i], 0, MAX_AMPLITUDE)});
    }
    Play(std::move(segments), repeat);
}

void Vibration::VibratePattern(std::span<const std::int64_t> lengths, int repeat) {
    std::vector<int> amplitudes(lengths.size());
    // The even segments stay at 0, so {0, 100, 50, 100} starts at once, as Enter skips the empty
    // first one, and pulses twice with 50 ms between.
    for (std::size_t i = 1; i < amplitudes.size(); i += 2) amplitudes[i] = MAX_AMPLITUDE;
    VibrateWaveform(lengths, amplitudes, repeat);
}

void Vibration::PerformFeedback(std::string_view name) {
    // These names leave a running vibration as it is; an unknown name gets the light tick below.
    if (name == "NO_HAPTICS" || name.starts_with("FLAG_")) return;
    if (name == "REJECT") {
        Play({{35, FIRM_AMPLITUDE}, {50, 0}, {35, FIRM_AMPLITUDE}});
    } else if (name == "CONFIRM" || name == "LONG_PRESS") {
        Play({{45, FIRM_AMPLITUDE}});
    } else {
        Play({{20, TICK_AMPLITUDE}});
    }
}

void Vibration::Advance(float seconds) {
    if (_current >= _segments.size()) return;
    _millisecondsLeft -= seconds * 1000.0;
    // One segment a frame at most, so that even the shortest pulse is felt.
    if (_millisecondsLeft <= 0) Enter(_current + 1);
}

void Vibration::Play(std::vector<Segment> segments, int repeat) {
    _segments = std::move(segments);
    _repeat = repeat;
    // Time left over from the replaced vibration must not count towards the new one.
    _millisecondsLeft = 0;
    Enter(0);
}

void Vibration::Enter(std::size_t index) {
    const auto firstLasting = [this](std::size_t from) {
        while (from < _segments.size() && _segments[from].milliseconds <= 0) ++from;
        return from;
    };
    _current = firstLasting(index);
    // If nothing from `repeat` on has any length, this search also reaches the end, and the
    // vibration stops instead of looping forever.
    if (_current >= _segments.size() && _repeat >= 0) _current = firstLasting(_repeat);

    const Segment segment = _current < _segments.size() ? _segments[_current] : Segment{0, 0};
    // Added, not assigned, so that a late frame does not stretch the whole: a 35 ms pulse after
    // three frames of 16 ms stands at -13, and a pause of 50 ms then has 37 left.
    _millisecondsLeft += static_cast<double>(segment.milliseconds);
    if (_motor) _motor->Run(segment.amplitude, segment.milliseconds);
}

}  // namespace platform
