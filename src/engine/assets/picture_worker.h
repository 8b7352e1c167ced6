#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/assets/picture_process.h"
#include "engine/assets/refused_packs.h"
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
/// What a picture holds is billed once: its costliest drawing, beyond what each drawing is allowed
/// uncounted. Drawing it again at another size, or after the raster cache let it go, bills nothing more
/// unless it costs more, so a pack never loses its pictures to scrolling or resizing. A drawing that is
/// cut short is billed whole, so that opening and leaving a page cannot keep buying drawings. A picture
/// whose drawing goes beyond its budget, or cannot be drawn, is refused for the rest of the run: it is
/// named in an error line once, and neither a job waiting for it nor any later one is drawn. Once a
/// pack's pictures together go beyond the pack's budget, the pack is named in one error line, and none of
/// its pictures is drawn again. Each pack has a budget of its own, so what other packs did never costs
/// one its pictures. What is not billed, the uncounted part of each drawing and the drawings again, is
/// held to a share of one core: past it, drawings wait.
///
/// A pack that is refused is kept in the file that the game names, by its version, and the runs after
/// draw none of its pictures until a new version comes.
///
/// Only what the last frame showed is drawn: a job whose picture a frame left out waits until one shows
/// it again. A run without frames draws every job.
///
/// The seconds are those of the machine that they were set on. Before its first drawing the worker
/// draws a picture of its own and scales them by how much longer this machine takes, so that a slower
/// or busier one shows the same packs; never by more than MOST_PACE, so that a hostile pack stays
/// bounded however slow the measurement makes it seem. The pace is logged once.
class PictureWorker {
public:
    /// The costliest drawing of a picture may take this much processor time in its drawing process beyond
    /// what it is allowed uncounted (Uncounted). The game's own scenes take about a hundredth of it at the
    /// full size of the screen.
    static constexpr double MOST_SECONDS = 1.5;
    /// All the pictures of one pack together, each billed by its costliest drawing: about twice what 18
    /// detailed illustrations of 0.2 s each take.
    static constexpr double MOST_PACK_SECONDS = 8;
    /// A pack of which this many pictures go beyond a drawing's budget is refused: a harmless picture comes
    /// nowhere near it, so only a hostile pack gets there, and it then costs no more than these drawings.
    static constexpr int MOST_PICTURES_BEYOND_THEIR_BUDGET = 2;
    /// What starting a drawing process and drawing an ordinary picture with a line of text take, and what
    /// filling and handing back each pixel takes, which are not billed.
    static constexpr double UNCOUNTED_SECONDS = 0.03;
    static constexpr double UNCOUNTED_SECONDS_PER_PIXEL = 4e-9;
    /// A picture drawn again may take this many times its costliest drawing so far without being billed
    /// more, as it may at a larger size or on a busier machine.
    static constexpr double REDRAW_TOLERANCE = 3;
    /// What is not billed may take this share of one core over time, and this much at once.
    static constexpr double UNBILLED_SHARE = 0.5;
    static constexpr double UNBILLED_BURST_SECONDS = 3;
    /// One drawing may take this long on the clock, however little of the processor it gets.
    static constexpr double MOST_WALL_SECONDS = 6;
    /// Of memory, for each drawing process: room for the largest picture that a pack may hold, 64 MB, and
    /// for what parsing and drawing a plain one of that size take.
    static constexpr uint64_t MOST_MEMORY_BYTES = uint64_t{128} << 20;
    /// What the reference picture (ReferencePicture) takes to draw, at its own size, on the machine that
    /// the seconds above are set on; and the most that they are scaled by on a slower one.
    static constexpr double REFERENCE_SECONDS = 0.025;
    static constexpr double MOST_PACE = 4;

    /// The seconds of a run, before they are scaled to the machine.
    struct Budget {
        double pictureSeconds = MOST_SECONDS;
        double packSeconds = MOST_PACK_SECONDS;
        double uncountedSeconds = UNCOUNTED_SECONDS;
        double uncountedSecondsPerPixel = UNCOUNTED_SECONDS_PER_PIXEL;
        double unbilledShare = UNBILLED_SHARE;
        double unbilledBurstSeconds = UNBILLED_BURST_SECONDS;
        double wallSeconds = MOST_WALL_SECONDS;
    };

    /// What draws one picture: PictureProcess::Run with the drawing program, or a stand-in in a test.
    using Drawing = std::function<PictureProcess::Result(std::string_view text,
                                                         const std::optional<PicturePlacement>& placement,
                                                         const PictureProcess::Limits& limits, int stopFd)>;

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
    explicit PictureWorker(Drawing drawing);
    PictureWorker(Drawing drawing, const Budget& budget);
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;
    /// Kills the drawing process in hand, and ends the thread.
    ~PictureWorker();

    /// Reads the packs that earlier runs refused from that file, and keeps those that this one refuses.
    void RememberRefusalsIn(const std::filesystem::path& file);
    /// Replaces the waiting job of the same file, whose placement is no longer wanted. A picture that was
    /// refused is not queued: false. The job asked for last is drawn first.
    bool Add(Job job);
    /// The file is gone, and nothing shows it: its drawing in hand is ended.
    void Forget(uint64_t fileId);
    /// The frame in hand shows the file's picture, at the size that it was asked for.
    void Shown(uint64_t fileId);
    /// A frame has been drawn: the jobs whose pictures it did not show wait until one shows them again.
    /// Measuring a picture is never held back, since a layout may need its size.
    void EndFrame();
    /// Whether outcomes wait for Deliver.
    bool HasNews() const;
    /// Logs the refusals, and that the drawing program could not be started (once), and hands the finished
    /// outcomes to their files if they still exist. Whether there were any.
    bool Deliver();
    /// Waits until every job of a picture on show is done, then delivers. Whether anything was delivered.
    bool Settle();
    Spent TotalSpent() const;
    /// How many times longer than the reference machine this one takes to draw, 1 until it is measured.
    double Pace() const;
    /// The processor time that a drawing is allowed uncounted, on the reference machine.
    static double Uncounted(const std::optional<PicturePlacement>& placement);
    static double Uncounted(const std::optional<PicturePlacement>& placement, const Budget& budget);
    /// A card of the game's own with a line of text, which the pace is measured by.
    static std::string_view ReferencePicture();

private:
    /// A pack's name, and a picture's.
    using Key = std::pair<std::string, std::string>;
    using Clock = std::chrono::steady_clock;
    struct Finished {
        Key key;
        PictureOutcome outcome;
        /// The line that names the pack, when this drawing had it refused.
        std::string packProblem;
    };

    static Key KeyOf(const AssetSource& source, const std::string& name) { return {source.Name(), name}; }
    bool IsRefused(const Key& key) const {
        return _refused.contains(key) || _refusedPacks.contains(key.first);
    }
    /// Whose budget ends a drawing: the picture's or its pack's.
    enum class Binding { Picture, Pack };
    struct Allowed {
        /// Of processor time, with what the drawing is allowed uncounted.
        double seconds;
        Binding binding;
    };
    struct Waiting {
        Job job;
        /// The last frame that showed it.
        uint64_t shownIn;
    };
    double Billed(const Key& key) const;
    double PackBilled(const std::string& pack) const;
    /// What the next drawing of the picture may take, within its own budget and its pack's.
    Allowed AllowedFor(const Key& key, double uncounted) const;
    /// Whether the last frame, or the one in hand, showed it.
    bool IsShown(const Waiting& waiting) const;
    bool HasShownJob() const;
    /// The next job to draw, the last asked for first, once the unbilled share allows. Null on a stop.
    std::optional<Job> NextJob(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);
    /// Waits until what is not billed has filled up again, or until the stop.
    void AwaitUnbilled(std::unique_lock<std::mutex>& lock, const std::stop_token& stop,
                       Clock::time_point now);
    void MeasurePace(std::unique_lock<std::mutex>& lock);
    /// Reads the picture and draws it, without the lock.
    PictureProcess::Result Draw(const Job& job, double limit, const std::stop_token& stop);
    /// Puts the drawing on the picture's bill and its pack's: what was billed by it.
    double Bill(const Key& key, const PictureProcess::Result& result, double uncounted);
    /// What the drawing tells of the picture.
    void Judge(const PictureProcess::Result& result, PictureOutcome& outcome);
    /// Whether the drawing was ended for the processor time that it took, rather than for the clock, which a
    /// machine too busy to give it any runs out: only that tells of what the picture holds, and so of its
    /// pack.
    static bool SpentItsTime(const PictureProcess::Result& result, const Allowed& allowed);
    /// The line that refuses the pack after this drawing, when it has used up the pack's budget or is one
    /// too many beyond its own.
    std::string PackProblem(const Key& key, const PictureProcess::Result& result, double billed,
                            const Allowed& allowed) const;
    void RefusePack(const AssetSource& source, std::string problem, const PictureProcess::Result& result,
                    const Allowed& allowed, Finished& finished);
    void Run(const std::stop_token& stop);

    mutable std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Waiting> _waiting;
    /// Frames drawn so far.
    uint64_t _frames = 0;
    std::vector<Finished> _finished;
    bool _drawing = false;
    /// The file of the drawing in hand, and whether it was forgotten.
    uint64_t _drawingFile = 0;
    std::atomic<bool> _forgotten = false;
    std::set<Key> _refused;
    std::set<std::string> _refusedPacks;
    /// Those refused in this run and the runs before, and whether the file is to be written anew.
    RefusedPacks _remembered;
    bool _rememberedChanged = false;
    /// Whether the log has heard that the file could not be written; only Deliver reads or changes it.
    bool _toldNotRemembered = false;
    /// Each picture's costliest drawing, whole, and what it and each pack are billed, as counted.
    std::map<Key, double> _costliest;
    std::map<Key, double> _bills;
    std::map<std::string, double> _packBills;
    /// How many pictures of each pack went beyond a drawing's budget.
    std::map<std::string, int> _beyondOwn;
    /// Of the unbilled share: what is left, and when that was so.
    double _unbilledLeft = 0;
    Clock::time_point _unbilledAt;
    Spent _total;
    const Drawing _drawingOf;
    const Budget _budget;
    double _pace = 1;
    bool _paceMeasured = false;
    /// That the drawing program could not be started is told once in a run, and held against no picture.
    bool _toldNotStarted = false;
    /// That line, until it is delivered.
    std::string _notStarted;
    /// The line that tells the pace, until it is delivered.
    std::string _paceLine;
    /// Readable once the drawing in hand is to end: at the end of the run, or when its file is forgotten.
    int _stopFd = -1;
    /// Last, so that it ends before what it uses.
    std::jthread _thread;
};

}  // namespace engine
