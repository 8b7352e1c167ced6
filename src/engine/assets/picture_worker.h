#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Bitmap;
class SvgFile;

/// Where a picture is drawn on a bitmap of `pixels`: stretched over `area`, of which the bitmap keeps what
/// falls on it.
struct PicturePlacement {
    IntVec2 pixels;
    Rect area;

    /// Whether the two give the same pixels.
    bool Matches(const PicturePlacement& other) const;
};

/// What the worker made of a picture. Without `problem`, `size` is known, and `pixels` are there when a
/// placement was asked for.
struct PictureOutcome {
    std::weak_ptr<SvgFile> file;
    Vec2 size{0};
    std::optional<PicturePlacement> placement;
    std::shared_ptr<const Bitmap> pixels;
    /// What follows "The picture <name>" in a message.
    std::string problem;
};

/// Reads and draws the pictures of content packs on a thread of its own, so that a picture that is slow
/// to draw never holds up a frame. The thread parses its own document from the text that it is handed and
/// gives back pixels; it touches nothing else. All but the thread's own loop runs on the main thread.
class PictureWorker {
public:
    /// Drawing one picture may take this much of the thread's processor time. A picture that needs more
    /// is given up; the game's own scenes take about a hundredth of it at the full size of the screen.
    static constexpr double MOST_SECONDS = 1;

    struct Job {
        std::weak_ptr<SvgFile> file;
        uint64_t fileId;
        std::string text;
        /// Without one, the picture is only measured.
        std::optional<PicturePlacement> placement;
    };

    PictureWorker() = default;
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;
    /// Gives up the picture in hand at its next drawing step, and ends the thread.
    ~PictureWorker() = default;

    /// Replaces the waiting job of the same file, whose placement is no longer wanted.
    void Add(Job job);
    /// Whether outcomes wait for Deliver.
    bool HasNews() const;
    /// Hands the finished outcomes to their files, if they still exist. Whether there were any.
    bool Deliver();
    /// Waits until every job is done, then delivers. Whether anything was delivered.
    bool Settle();

private:
    void Run(const std::stop_token& stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _waiting;
    std::vector<PictureOutcome> _finished;
    bool _drawing = false;
    /// Last, so that it ends before what it uses.
    std::jthread _thread;
};

}  // namespace engine
