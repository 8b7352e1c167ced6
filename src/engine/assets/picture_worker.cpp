#include "engine/assets/picture_worker.h"

#include <algorithm>
#include <ctime>

#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/assets/svg_file.h"
#include "engine/base/log.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::string ProblemOf(const PictureProcess::Result& result) {
    using End = PictureProcess::Result::End;
    switch (result.end) {
        case End::Drawn:
        case End::Stopped:
        case End::NotStarted: return {};
        case End::Problem: return result.problem;
        case End::TooLong: return "takes too long to draw and is not shown";
        case End::Failed: return "cannot be drawn and is not shown";
    }
    return {};
}

}  // namespace

PictureWorker::PictureWorker(std::filesystem::path program)
    : _program(std::move(program)), _stopFd(eventfd(0, EFD_CLOEXEC)) {}

PictureWorker::~PictureWorker() {
    if (_thread.joinable()) {
        eventfd_write(_stopFd, 1);
        _thread.request_stop();
        _thread.join();
    }
    if (_stopFd >= 0) close(_stopFd);
}

bool PictureWorker::Add(Job job) {
    {
        const std::lock_guard lock(_mutex);
        if (IsRefused(KeyOf(*job.source, job.name))) return false;
        const auto same = std::ranges::find(_waiting, job.fileId, &Job::fileId);
        if (same == _waiting.end()) {
            _waiting.push_back(std::move(job));
        } else {
            *same = std::move(job);
        }
        if (!_thread.joinable()) _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }
    _changed.notify_all();
    return true;
}

bool PictureWorker::HasNews() const {
    const std::lock_guard lock(_mutex);
    return !_finished.empty();
}

bool PictureWorker::Deliver() {
    std::vector<Finished> finished;
    std::string notStarted;
    {
        const std::lock_guard lock(_mutex);
        finished.swap(_finished);
        notStarted.swap(_notStarted);
    }
    if (!notStarted.empty()) LogError(notStarted);
    for (auto& [key, outcome, packRefused] : finished) {
        // Also when nothing shows it any more, so that every refusal is heard of.
        if (!outcome.problem.empty())
            LogError("The picture " + key.second + " of the pack " + key.first + ' ' + outcome.problem);
        if (packRefused) {
            LogError("The pictures of the pack " + key.first +
                     " take too long to draw together, and no more of them are shown");
        }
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

PictureWorker::Spent PictureWorker::TotalSpent() const {
    const std::lock_guard lock(_mutex);
    return _total;
}

double PictureWorker::Uncounted(const std::optional<PicturePlacement>& placement) {
    const double pixels = placement ? static_cast<double>(placement->pixels.x) * placement->pixels.y : 0;
    return UNCOUNTED_SECONDS + UNCOUNTED_SECONDS_PER_PIXEL * pixels;
}

double PictureWorker::Left(const Key& key) const {
    const auto spent = _spent.find(key);
    const auto packSpent = _packSpent.find(key.first);
    return std::min(MOST_SECONDS - (spent == _spent.end() ? 0 : spent->second),
                    MOST_PACK_SECONDS - (packSpent == _packSpent.end() ? 0 : packSpent->second));
}

void PictureWorker::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // On a stop the wait answers whether jobs wait; they are left.
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(_waiting.front());
        _waiting.pop_front();
        Key key = KeyOf(*job.source, job.name);
        Finished finished{.key = key, .outcome = {.file = job.file}};
        PictureOutcome& outcome = finished.outcome;
        if (IsRefused(key)) {
            outcome.refused = true;
        } else if (const double left = Left(key); left <= 0) {
            outcome.problem = ProblemOf({.end = PictureProcess::Result::End::TooLong});
        } else {
            _drawing = true;
            lock.unlock();
            PictureProcess::Result result;
            const double uncounted = Uncounted(job.placement);
            {
                // Read here, so that the main thread never holds a pack's picture in its hands. Unpacking
                // it is part of what it costs.
                const double reading = ThreadSeconds();
                const std::string text = job.source->Read(SvgFile::FileName(job.name)).value_or("");
                const double read = ThreadSeconds() - reading;
                result = PictureProcess::Run(_program, text, job.placement,
                                             {left - read + uncounted, MOST_WALL_SECONDS, MOST_MEMORY_BYTES},
                                             _stopFd);
                result.seconds += read;
            }
            auto pixels = result.end == PictureProcess::Result::End::Drawn && job.placement
                              ? std::make_shared<Bitmap>(job.placement->pixels)
                              : nullptr;
            if (pixels) std::ranges::copy(result.pixels, pixels->Pixels().begin());
            lock.lock();
            _drawing = false;
            const double counted = std::max(0.0, result.seconds - uncounted);
            _spent[key] += counted;
            _packSpent[key.first] += counted;
            ++_total.drawings;
            _total.seconds += result.seconds;
            _total.peakBytes = std::max(_total.peakBytes, result.peakBytes);
            if (result.end == PictureProcess::Result::End::Stopped) break;
            if (result.end == PictureProcess::Result::End::NotStarted) {
                // It shows nothing, and is asked for again when it is shown again.
                outcome.refused = true;
                if (!std::exchange(_toldNotStarted, true)) _notStarted = result.problem;
            }
            outcome.size = result.size;
            if (pixels) {
                outcome.placement = job.placement;
                outcome.pixels = std::move(pixels);
            }
            outcome.problem = ProblemOf(result);
            if (_packSpent[key.first] >= MOST_PACK_SECONDS) {
                finished.packRefused = true;
                _refusedPacks.insert(key.first);
                // The pack is named, in place of a picture that only its pack's budget ran out on.
                if (result.end == PictureProcess::Result::End::TooLong && _spent[key] < MOST_SECONDS) {
                    outcome.problem.clear();
                    outcome.refused = true;
                }
            }
        }
        if (!outcome.problem.empty()) _refused.insert(key);
        _finished.push_back(std::move(finished));
        _changed.notify_all();
    }
}

}  // namespace engine
