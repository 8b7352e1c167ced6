#pragma once

#include "engine/render/renderer.h"
#include "engine/render/software_painter.h"
#include "support/progression_test.h"

/// On a busy machine, TESSALY_BENCH_CPU=1 leaves out the time spent waiting for a core or the disk.
double NowInMilliseconds();

/// How long each of a run of frames took, in milliseconds.
struct FrameTimes {
    /// The time that `fraction` of the frames stay within.
    double Percentile(double fraction) const;
    double Longest() const { return Percentile(1); }

    std::vector<double> milliseconds;
};

/// The whole game with every frame stepped, built and painted as the software renderer does it for a window.
class WatchedGame : public ProgressionTest {
public:
    static constexpr engine::IntVec2 WINDOW{540, 1169};

    void Frame() override;
    /// As when the window is given that size: the frames after fill it.
    void Resize(engine::IntVec2 size);
    /// The frames that painted anything while `action` ran.
    FrameTimes Time(const std::function<void()>& action);

private:
    void TestBody() override {}

    engine::Renderer _renderer;
    engine::SoftwarePainter _painter;
    engine::DrawList _shown;
    engine::IntVec2 _size = WINDOW;
    engine::Bitmap _window{WINDOW};
    std::optional<FrameTimes> _times;
};
