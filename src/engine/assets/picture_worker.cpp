#include "engine/assets/picture_worker.h"

#include <algorithm>
#include <ctime>

#include "engine/assets/svg_document.h"
#include "engine/assets/svg_file.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

PictureOutcome Draw(PictureWorker::Job job, const std::stop_token& stop) {
    PictureOutcome outcome{.file = std::move(job.file)};
    const double start = ThreadSeconds();
    const SvgDocument::Parsed parsed = SvgDocument::Parse(job.text);
    if (!parsed.document) {
        outcome.problem = parsed.problem;
        return outcome;
    }
    outcome.size = parsed.document->Size();
    if (!job.placement) return outcome;

    auto pixels = std::make_shared<Bitmap>(job.placement->pixels);
    const auto paint = [&](cairo_t* cairo) { parsed.document->Render(cairo, job.placement->area); };
    const auto overdue = [&] {
        return stop.stop_requested() || ThreadSeconds() - start > PictureWorker::MOST_SECONDS;
    };
    if (pixels->Paint(paint, overdue)) {
        outcome.placement = job.placement;
        outcome.pixels = std::move(pixels);
    } else {
        outcome.problem = "takes too long to draw and is not shown";
    }
    return outcome;
}

}  // namespace

bool PicturePlacement::Matches(const PicturePlacement& other) const {
    constexpr float CLOSE = 0.01f;
    return pixels == other.pixels &&
           glm::all(glm::lessThan(glm::abs(area.min - other.area.min), Vec2(CLOSE))) &&
           glm::all(glm::lessThan(glm::abs(area.max - other.area.max), Vec2(CLOSE)));
}

void PictureWorker::Add(Job job) {
    {
        const std::lock_guard lock(_mutex);
        const auto same = std::ranges::find(_waiting, job.fileId, &Job::fileId);
        if (same == _waiting.end()) {
            _waiting.push_back(std::move(job));
        } else {
            *same = std::move(job);
        }
        if (!_thread.joinable()) _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }
    _changed.notify_all();
}

bool PictureWorker::HasNews() const {
    const std::lock_guard lock(_mutex);
    return !_finished.empty();
}

bool PictureWorker::Deliver() {
    std::vector<PictureOutcome> finished;
    {
        const std::lock_guard lock(_mutex);
        finished.swap(_finished);
    }
    for (PictureOutcome& outcome : finished) {
        if (const auto file = outcome.file.lock()) file->Receive(std::move(outcome));
    }
    return !finished.empty();
}

bool PictureWorker::Settle() {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _waiting.empty() && !_drawing; });
    }
    return Deliver();
}

void PictureWorker::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // On a stop the wait answers whether jobs wait; they are left.
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(_waiting.front());
        _waiting.pop_front();
        _drawing = true;
        lock.unlock();
        PictureOutcome outcome = Draw(std::move(job), stop);
        lock.lock();
        _drawing = false;
        _finished.push_back(std::move(outcome));
        _changed.notify_all();
    }
}

}  // namespace engine
