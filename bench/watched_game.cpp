/*
 * Steps the game and repaints what changed since the last picture, found by comparing the new draw
 * list with the one shown last. While Time runs an action, frames that painted are timed from step
 * to paint.
 */
#include "watched_game.h"

#include <cstdlib>
#include <ctime>

double NowInMilliseconds() {
    static const clockid_t CLOCK =
        std::getenv("TESSALY_BENCH_CPU") ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC;
    timespec now{};
    clock_gettime(CLOCK, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double FrameTimes::Percentile(double fraction) const {
    if (milliseconds.empty()) throw DriveError("nothing was drawn");
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    // The nearest rank, counted from 1: 0.5 of 5 frames gives ceil(2.5) = 3, so index 2.
    // `fraction` must lie above 0 and not exceed 1.
    return sorted[static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size()))) - 1];
}

void WatchedGame::Frame() {
    const double start = NowInMilliseconds();
    Driver::Frame();
    if (!_renderer.IsOutdated(_size)) return;
    engine::DrawList list = _renderer.Build(_size);
    const std::vector<engine::Rect> damage = Damage(_shown, list);
    // Replaced even if nothing needs painting, but not before Damage has compared the two.
    _shown = std::move(list);
    if (damage.empty()) return;
    _painter.Paint(_shown, damage, _window.Pixels().data(), _size.x);
    if (_times) _times->milliseconds.push_back(NowInMilliseconds() - start);
}

void WatchedGame::Resize(engine::IntVec2 size) {
    _size = size;
    _window = engine::Bitmap(size);
    _shown = {};
}

FrameTimes WatchedGame::Time(const std::function<void()>& action) {
    _times.emplace();
    action();
    return std::exchange(_times, std::nullopt).value_or(FrameTimes());
}
