#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/assets/picture_process.h"
#include "engine/base/math.h"

namespace engine {

class Bitmap;
class SvgFile;

/// What the worker made of a picture. Without `problem` and unless `refused`, `size` is known, and
/// `pixels` are there when a placement was asked for.
struct PictureOutcome {
    std::weak_ptr<SvgFile> file;
    Vec2 size{0};
    std::optional<PicturePlacement> placement;
    std::shared_ptr<const Bitmap> pixels;
    /// What follows "The picture <name> of the pack <pack>" in a message, when it is refused now.
    std::string problem;
    /// Refused before: it is not drawn again.
    bool refused = false;
};

/// Has the pictures of content packs parsed and drawn away from the frame, one at a time, each by a
/// drawing process of its own (PictureProcess), so that a picture that is slow or large to draw never
/// holds up a frame and costs the game a bounded amount. One thread waits for the processes; it reads
/// the picture's text from its pack, and hands back pixels. All but the thread's own loop runs on the
/// main thread.
///
/// A picture that goes beyond its budget, or cannot be drawn, is refused for the rest of the run: it is
/// named in an error line once, and neither a job waiting for it nor any later one is drawn.
class PictureWorker {
public:
    /// A picture may take this much processor time in its drawing processes, at all the sizes that it is
    /// drawn at in a run together, beyond UNCOUNTED_SECONDS a drawing. The game's own scenes take about a
    /// hundredth of it at the full size of the screen.
    static constexpr double MOST_SECONDS = 1.5;
    /// What starting a drawing process and drawing an ordinary picture take, which are not counted, so that
    /// a picture that is quick to draw can be shown again as often as the player likes.
    static constexpr double UNCOUNTED_SECONDS = 0.05;
    /// One drawing may take this long on the clock, however little of the processor it gets.
    static constexpr double MOST_WALL_SECONDS = 6;
    /// Of memory, for each drawing process: room for the largest picture that a pack may hold, 64 MB, and
    /// for what parsing and drawing a plain one of that size take.
    static constexpr uint64_t MOST_MEMORY_BYTES = uint64_t{128} << 20;

    struct Job {
        std::weak_ptr<SvgFile> file;
        uint64_t fileId;
        AssetSourcePtr source;
        std::string name;
        /// Without one, the picture is only measured.
        std::optional<PicturePlacement> placement;
    };

    /// What the drawing processes have spent in this run.
    struct Spent {
        int drawings = 0;
        double seconds = 0;
        uint64_t peakBytes = 0;
    };

    explicit PictureWorker(std::filesystem::path program = PictureProcess::Program());
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;
    /// Kills the drawing process in hand, and ends the thread.
    ~PictureWorker();

    /// Replaces the waiting job of the same file, whose placement is no longer wanted. A picture that was
    /// refused is not queued: false.
    bool Add(Job job);
    bool IsRefused(const AssetSource& source, const std::string& name) const;
    /// Whether outcomes wait for Deliver.
    bool HasNews() const;
    /// Logs the refusals, and that the drawing program could not be started (once), and hands the finished
    /// outcomes to their files if they still exist. Whether there were any.
    bool Deliver();
    /// Waits until every job is done, then delivers. Whether anything was delivered.
    bool Settle();
    Spent TotalSpent() const;

private:
    using Key = std::pair<std::string, std::string>;
    struct Finished {
        Key key;
        PictureOutcome outcome;
    };

    static Key KeyOf(const AssetSource& source, const std::string& name) { return {source.Name(), name}; }
    void Run(const std::stop_token& stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _waiting;
    std::vector<Finished> _finished;
    bool _drawing = false;
    std::set<Key> _refused;
    /// Processor seconds that each picture has spent.
    std::map<Key, double> _spent;
    Spent _total;
    const std::filesystem::path _program;
    /// That the drawing program could not be started is told once in a run, and held against no picture.
    bool _toldNotStarted = false;
    /// That line, until it is delivered.
    std::string _notStarted;
    /// Readable once the thread is to stop, which ends the drawing in hand.
    int _stopFd = -1;
    /// Last, so that it ends before what it uses.
    std::jthread _thread;
};

}  // namespace engine
