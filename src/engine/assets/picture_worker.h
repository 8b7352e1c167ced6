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
    /// Refused before, or with its pack: it is not drawn again.
    bool refused = false;
};

/// Has the pictures of content packs parsed and drawn away from the frame, one at a time, each by a
/// drawing process of its own (PictureProcess), so that a picture that is slow or large to draw never
/// holds up a frame and costs the game a bounded amount. One thread waits for the processes; it reads
/// the picture's text from its pack, and hands back pixels. All but the thread's own loop runs on the
/// main thread.
///
/// A picture that goes beyond its budget, or cannot be drawn, is refused for the rest of the run: it is
/// named in an error line once, and neither a job waiting for it nor any later one is drawn. Once a pack's
/// pictures together go beyond the pack's budget, the pack is named in one error line, and none of its
/// pictures is drawn again.
class PictureWorker {
public:
    /// A picture may take this much processor time in its drawing processes, at all the sizes that it is
    /// drawn at in a run together, beyond what each drawing is allowed uncounted (Uncounted). The game's own
    /// scenes take about a hundredth of it at the full size of the screen.
    static constexpr double MOST_SECONDS = 1.5;
    /// All the pictures of one pack together, counted in the same way.
    static constexpr double MOST_PACK_SECONDS = 1.8;
    /// What starting a drawing process and drawing an ordinary picture with a line of text take, and what
    /// filling and handing back each pixel takes, which are not counted, so that a picture that costs no
    /// more can be shown again as often as the player likes.
    static constexpr double UNCOUNTED_SECONDS = 0.03;
    static constexpr double UNCOUNTED_SECONDS_PER_PIXEL = 4e-9;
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
    /// Whether outcomes wait for Deliver.
    bool HasNews() const;
    /// Logs the refusals, and that the drawing program could not be started (once), and hands the finished
    /// outcomes to their files if they still exist. Whether there were any.
    bool Deliver();
    /// Waits until every job is done, then delivers. Whether anything was delivered.
    bool Settle();
    Spent TotalSpent() const;
    /// The processor time that a drawing is allowed uncounted.
    static double Uncounted(const std::optional<PicturePlacement>& placement);

private:
    /// A pack's name, and a picture's.
    using Key = std::pair<std::string, std::string>;
    struct Finished {
        Key key;
        PictureOutcome outcome;
        /// The drawing that went beyond the pack's budget.
        bool packRefused = false;
    };

    static Key KeyOf(const AssetSource& source, const std::string& name) { return {source.Name(), name}; }
    bool IsRefused(const Key& key) const {
        return _refused.contains(key) || _refusedPacks.contains(key.first);
    }
    /// What the picture may still spend, within its own budget and its pack's.
    double Left(const Key& key) const;
    void Run(const std::stop_token& stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _waiting;
    std::vector<Finished> _finished;
    bool _drawing = false;
    std::set<Key> _refused;
    std::set<std::string> _refusedPacks;
    /// Processor seconds, as counted, that each picture and each pack have spent.
    std::map<Key, double> _spent;
    std::map<std::string, double> _packSpent;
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
