/*
 * Pictures that packs bring are drawn here one at a time on a background thread, which the first
 * Add starts, and the time that they cost is held to budgets per picture and per pack. Jobs wait
 * in a list guarded by `_mutex`; Run takes the latest one still shown, draws it with the mutex
 * released, bills it and leaves the outcome among the finished ones. Deliver then logs the
 * problems and hands the outcomes to their files on the caller's thread. Which jobs count as shown
 * depends on Shown and EndFrame being called as frames pass. The budgets grow with a pace that is
 * measured just before the first drawing.
 */
#include "engine/assets/picture_worker.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>

#include <fmt/core.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/assets/svg_file.h"
#include "engine/base/log.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

using End = PictureProcess::Result::End;

// The same width and height as the SVG in ReferencePicture, so it is drawn unscaled. Changing
// either one changes the work that the pace is measured by.
constexpr PicturePlacement REFERENCE_PLACEMENT{{300, 340}, {{0, 0}, {300, 340}}};
/// Drawings of the reference picture, of which the quickest counts: the first may find the program's
/// libraries still on disk.
constexpr int REFERENCE_DRAWINGS = 3;

// Processor time of the calling thread alone, so time spent blocked does not count. A difference
// means something only between two readings on the same thread.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The text completes the sentence that Deliver begins with the names of the picture and its pack.
// An empty one means that nothing is logged for the picture and that Run does not enter it in
// `_refused`.
std::string ProblemOf(const PictureProcess::Result& result) {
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

/// A failure to start that a moment may mend: too many files or processes open, or memory short.
bool IsPassing(int error) {
    return error == EMFILE || error == ENFILE || error == EAGAIN || error == ENOMEM;
}

PictureWorker::Drawing ProgramDrawing(std::filesystem::path program) {
    return [program = std::move(program)](std::string_view text,
                                          const std::optional<PicturePlacement>& placement,
                                          const PictureProcess::Limits& limits, int stopFd) {
        return PictureProcess::Run(program, text, placement, limits, stopFd);
    };
}

}  // namespace

PictureWorker::PictureWorker(std::filesystem::path program)
    : PictureWorker(ProgramDrawing(std::move(program))) {}

PictureWorker::PictureWorker(Drawing drawing) : PictureWorker(std::move(drawing), Budget{}) {}

// The allowance starts full but without the pace, which is not known yet; MeasurePace fills it
// again. The event does not block, so reading it when nothing was written returns at once instead
// of hanging the drawing thread.
PictureWorker::PictureWorker(Drawing drawing, const Budget& budget)
    : _unbilledLeft(budget.unbilledBurstSeconds),
      _unbilledAt(Clock::now()),
      _drawingOf(std::move(drawing)),
      _budget(budget),
      _stopFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

// The event ends a drawing under way, and the stop request wakes the waits in NextJob and tells
// Run that this is the end, not a forgotten file. The descriptor is closed after the join, because
// the thread may be polling it until then.
PictureWorker::~PictureWorker() {
    if (_thread.joinable()) {
        eventfd_write(_stopFd, 1);
        _thread.request_stop();
        _thread.join();
    }
    if (_stopFd >= 0) close(_stopFd);
}

void PictureWorker::RememberRefusalsIn(const std::filesystem::path& file) {
    // Built before the mutex is taken, so that the drawing thread is held up for no more than the
    // move.
    RefusedPacks remembered(file);
    const std::lock_guard lock(_mutex);
    _remembered = std::move(remembered);
}

bool PictureWorker::Add(Job job) {
    {
        std::unique_lock lock(_mutex);
        // Taken before the job is moved into the list. Its first half is the pack's name, its
        // second the picture's.
        const Key key = KeyOf(*job.source, job.name);
        if (IsRefused(key)) return false;
        if (_remembered.Contains(key.first, job.source->Version())) {
            _refusedPacks.insert(key.first);
            lock.unlock();
            LogInfo("The pictures of the pack " + key.first +
                    " are not shown: they took too long to draw together in an earlier run");
            return false;
        }
        // Asked for now, so it goes last, and is drawn first.
        std::erase_if(_waiting, [&](const Waiting& waiting) { return waiting.job.fileId == job.fileId; });
        _waiting.push_back({std::move(job), _frames});
        if (!_thread.joinable()) _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }
    // Settle and the drawing thread wait on the same condition, so waking just one could wake the
    // wrong one.
    _changed.notify_all();
    return true;
}

void PictureWorker::Forget(uint64_t fileId) {
    // Its jobs are dropped when they are taken, since the file has gone.
    const std::lock_guard lock(_mutex);
    // `_forgotten` and the event are set together under the mutex, and Run clears both under it as
    // well. The flag keeps a second call from raising the event again for the same drawing.
    if (_drawing && _drawingFile == fileId && !_forgotten) {
        _forgotten = true;
        eventfd_write(_stopFd, 1);
    }
}

void PictureWorker::Shown(uint64_t fileId) {
    {
        const std::lock_guard lock(_mutex);
        const auto waiting =
            std::ranges::find_if(_waiting, [&](const Waiting& each) { return each.job.fileId == fileId; });
        // A job already marked in this frame wakes nobody, however many times the picture appears
        // in it.
        if (waiting == _waiting.end() || waiting->shownIn == _frames) return;
        waiting->shownIn = _frames;
    }
    _changed.notify_all();
}

void PictureWorker::EndFrame() {
    const std::lock_guard lock(_mutex);
    // A higher count can only take jobs out of the shown ones, so the drawing thread has no reason
    // to be woken.
    ++_frames;
}

bool PictureWorker::HasNews() const {
    const std::lock_guard lock(_mutex);
    // A line about the pace or a failed start does not count by itself; it waits for the next
    // Deliver.
    return !_finished.empty();
}

bool PictureWorker::Deliver() {
    std::vector<Finished> finished;
    std::string notStarted;
    std::string pace;
    std::optional<RefusedPacks> remembered;
    {
        const std::lock_guard lock(_mutex);
        // Everything is taken out under the mutex and used after it is released. Receive could
        // otherwise not call back into this class without a deadlock, and writing the log or the
        // file would hold up the drawing thread.
        finished.swap(_finished);
        notStarted.swap(_notStarted);
        pace.swap(_paceLine);
        if (std::exchange(_rememberedChanged, false)) remembered = _remembered;
    }
    // Once, so that a file that can never be written does not fill the log.
    if (remembered && !remembered->Save() && !std::exchange(_toldNotRemembered, true))
        LogError("The packs whose pictures were refused could not be kept in " + remembered->File().string() +
                 ": the runs after this one draw them again");
    if (!pace.empty()) LogAlways(pace);
    if (!notStarted.empty()) LogError(notStarted);
    for (auto& [key, outcome, packProblem] : finished) {
        // Also when nothing shows it any more, so that every refusal is heard of.
        if (!outcome.problem.empty())
            LogError("The picture " + key.second + " of the pack " + key.first + ' ' + outcome.problem);
        if (!packProblem.empty()) LogError(packProblem);
        if (const auto file = outcome.file.lock()) file->Receive(std::move(outcome));
    }
    return !finished.empty();
}

bool PictureWorker::Settle() {
    {
        std::unique_lock lock(_mutex);
        // Run keeps the mutex from taking a job until `_drawing` is set, so a job cannot slip
        // between the two conditions. The wait can include the time in which the unbilled
        // allowance refills.
        _changed.wait(lock, [this] { return !_drawing && !HasShownJob(); });
    }
    return Deliver();
}

PictureWorker::Spent PictureWorker::TotalSpent() const {
    const std::lock_guard lock(_mutex);
    return _total;
}

double PictureWorker::Pace() const {
    const std::lock_guard lock(_mutex);
    return _pace;
}

double PictureWorker::Uncounted(const std::optional<PicturePlacement>& placement) {
    return Uncounted(placement, Budget{});
}

double PictureWorker::Uncounted(const std::optional<PicturePlacement>& placement, const Budget& budget) {
    // The width becomes a double before it is multiplied, so a large bitmap cannot overflow an
    // int. A picture that is only measured has no pixels and gets the fixed part alone.
    const double pixels = placement ? static_cast<double>(placement->pixels.x) * placement->pixels.y : 0;
    return budget.uncountedSeconds + budget.uncountedSecondsPerPixel * pixels;
}

std::string_view PictureWorker::ReferencePicture() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="340">)"
           R"(<rect width="300" height="340" rx="26" fill="#F4EBD9"/>)"
           R"(<text x="150" y="180" font-family="sans-serif" font-size="28" text-anchor="middle" )"
           R"(fill="#3B2F5C">Level 12 - Sunny Coast</text></svg>)";
}

double PictureWorker::Billed(const Key& key) const {
    const auto bill = _bills.find(key);
    return bill == _bills.end() ? 0 : bill->second;
}

double PictureWorker::PackBilled(const std::string& pack) const {
    const auto bill = _packBills.find(pack);
    return bill == _packBills.end() ? 0 : bill->second;
}

// The picture's own bill is added to what the pack has left, since Bill charges a drawing only for
// what goes beyond it. With a pack budget of 10 s at pace 1, of which 9 s are billed, 2 s of them
// to this picture, it may take 2 + 1 = 3 s besides the uncounted ones. If the budget of one
// picture is 2 s, that is the smaller limit and the binding becomes Picture.
PictureWorker::Allowed PictureWorker::AllowedFor(const Key& key, double uncounted) const {
    const double packLeft = _budget.packSeconds * _pace - PackBilled(key.first);
    const double own = _budget.pictureSeconds * _pace;
    // Within the allowance a drawing is never refused, however much has been billed.
    Allowed allowed{uncounted + std::max(0.0, Billed(key) + packLeft), Binding::Pack};
    // Lets a picture that was drawn before be drawn again even if the rest of its pack has used up
    // the budget since. The picture's own limit below still caps it.
    if (const auto costliest = _costliest.find(key); costliest != _costliest.end())
        allowed.seconds = std::max(allowed.seconds, REDRAW_TOLERANCE * costliest->second);
    if (allowed.seconds >= own + uncounted) allowed = {own + uncounted, Binding::Picture};
    return allowed;
}

bool PictureWorker::IsShown(const Waiting& waiting) const {
    // The frame in progress may not have reached the picture yet, so the one before counts too:
    // marked in frame 10, a job is shown while the count is 10 or 11, and no longer at 12. A job
    // that only measures is not tied to any frame.
    return !waiting.job.placement || waiting.shownIn + 1 >= _frames;
}

bool PictureWorker::HasShownJob() const {
    return std::ranges::any_of(_waiting, [this](const Waiting& waiting) { return IsShown(waiting); });
}

// Called and left with the mutex held, though the waits release it. It returns nothing only when a
// stop was requested.
std::optional<PictureWorker::Job> PictureWorker::NextJob(std::unique_lock<std::mutex>& lock,
                                                         const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        // Nothing shows a picture whose file has gone.
        std::erase_if(_waiting, [](const Waiting& waiting) { return waiting.job.file.expired(); });
        const auto shown = std::ranges::find_if(_waiting.rbegin(), _waiting.rend(),
                                                [this](const Waiting& waiting) { return IsShown(waiting); });
        if (shown == _waiting.rend()) {
            // Dropping jobs whose files have gone may have emptied the list, and Settle has to
            // hear of it.
            _changed.notify_all();
            _changed.wait(lock, stop, [this] { return HasShownJob(); });
            continue;
        }
        const Clock::time_point now = Clock::now();
        const double since = std::chrono::duration<double>(now - _unbilledAt).count();
        // Refills with the time passed, up to the burst. With a share of 0.1, an allowance of -1 s
        // stands at 1 s after 20 s, if the burst permits it.
        _unbilledLeft =
            std::min(_budget.unbilledBurstSeconds * _pace, _unbilledLeft + _budget.unbilledShare * since);
        _unbilledAt = now;
        // Anything above zero is enough to start. Bill takes the cost off afterwards, so one long
        // drawing can push the allowance below zero and the next job waits.
        if (_unbilledLeft > 0) {
            Job job = std::move(shown->job);
            // The base of a reverse iterator lies one element after the one it shows, hence the
            // step before it.
            _waiting.erase(std::next(shown).base());
            return job;
        }
        // The loop then chooses afresh, since jobs may have been added, replaced or gone out of
        // view during the wait.
        AwaitUnbilled(lock, stop, now);
    }
    return std::nullopt;
}

void PictureWorker::AwaitUnbilled(std::unique_lock<std::mutex>& lock, const std::stop_token& stop,
                                  Clock::time_point now) {
    // Without a share, only the stop ends the wait; it is looked at again each hour all the same.
    constexpr double LONGEST_WAIT = 3600;
    // The allowance is zero or less here, so the wait is not negative: -0.5 s at a share of 0.1
    // takes 5 s.
    const double seconds = _budget.unbilledShare > 0
                               ? std::min(LONGEST_WAIT, -_unbilledLeft / _budget.unbilledShare)
                               : LONGEST_WAIT;
    const Clock::time_point refilled =
        now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // The condition looks at the clock alone, so the notices of Add and Shown do not shorten the
    // wait.
    _changed.wait_until(lock, stop, refilled, [&] { return Clock::now() >= refilled; });
}

void PictureWorker::MeasurePace(std::unique_lock<std::mutex>& lock) {
    // Set before drawing, so that a measurement that fails is not tried again for each picture.
    _paceMeasured = true;
    _drawing = true;
    // Not the waiting job's file, so forgetting a file with an id other than 0 does not cut the
    // measurement short.
    _drawingFile = 0;
    lock.unlock();
    double quickest = 0;
    for (int drawing = 0; drawing < REFERENCE_DRAWINGS; ++drawing) {
        const PictureProcess::Result result =
            _drawingOf(ReferencePicture(), REFERENCE_PLACEMENT,
                       {REFERENCE_SECONDS * MOST_PACE * 4, _budget.wallSeconds, MOST_MEMORY_BYTES}, _stopFd);
        if (result.end != End::Drawn) break;
        quickest = drawing == 0 ? result.seconds : std::min(quickest, result.seconds);
    }
    lock.lock();
    _drawing = false;
    // A quick machine keeps the plain budgets, as the pace is at least 1; one that takes twice the
    // reference time gets 2, if the maximum allows it. Without any drawing, the pace stays as it
    // was.
    if (quickest > 0) _pace = std::clamp(quickest / REFERENCE_SECONDS, 1.0, MOST_PACE);
    _paceLine =
        fmt::format("Pack pictures are allowed {:.2f} times their seconds: ", _pace) +
        (quickest > 0 ? fmt::format("a picture of the game's own took {:.0f} ms to draw, against {:.0f} ms",
                                    quickest * 1000, REFERENCE_SECONDS * 1000)
                      : std::string("a picture of the game's own could not be drawn"));
    _unbilledLeft = _budget.unbilledBurstSeconds * _pace;
    _unbilledAt = Clock::now();
}

PictureProcess::Result PictureWorker::Draw(const Job& job, double limit, const std::stop_token& stop) {
    // Read here, so that the main thread never holds a pack's picture in its hands. Unpacking it is part of
    // what it costs, and stops with the drawing.
    const double reading = ThreadSeconds();
    // Runs without the mutex, which is why `_forgotten` is atomic.
    const std::optional<std::string> text = job.source->ReadUnless(
        SvgFile::FileName(job.name), [&] { return stop.stop_requested() || _forgotten.load(); });
    const double read = ThreadSeconds() - reading;
    if (stop.stop_requested() || _forgotten) return {.end = End::Stopped, .seconds = read};
    PictureProcess::Result result =
        _drawingOf(text.value_or(""), job.placement,
                   {limit - read, _budget.wallSeconds * _pace, MOST_MEMORY_BYTES}, _stopFd);
    result.seconds += read;
    return result;
}

// With 0.1 s uncounted, a first drawing of 1.1 s bills 1 s. Drawing it again in 1.1 s bills
// nothing, and a larger one of 3.1 s, if beyond the tolerance, bills the 2 s more. One stopped
// after 0.6 s bills 0.5 s on top of what is there.
double PictureWorker::Bill(const Key& key, const PictureProcess::Result& result, double uncounted) {
    const double counted = std::max(0.0, result.seconds - uncounted);
    const double billed = Billed(key);
    // A picture not seen before gets 0 here, which makes `again` false. It has to be compared
    // before it is raised below, or every drawing would pass as a repeated one.
    double& costliest = _costliest[key];
    // A drawing that was cut short is billed whole, so that showing a picture and leaving it again and
    // again never draws it for nothing. Another goes on the bill only beyond what a drawing again may take.
    const bool again = costliest > 0 && result.seconds <= REDRAW_TOLERANCE * costliest;
    const double extra = result.end == End::Stopped ? counted : again ? 0 : std::max(0.0, counted - billed);
    costliest = std::max(costliest, result.seconds);
    _bills[key] = billed + extra;
    _packBills[key.first] += extra;
    // What no budget paid for, the uncounted part and repeated drawings, comes off the allowance
    // that NextJob waits on.
    _unbilledLeft -= result.seconds - extra;
    ++_total.drawings;
    _total.seconds += result.seconds;
    _total.peakBytes = std::max(_total.peakBytes, result.peakBytes);
    return extra;
}

void PictureWorker::Judge(const PictureProcess::Result& result, PictureOutcome& outcome) {
    if (result.end == End::NotStarted) {
        // It shows nothing, and is asked for again when it is shown again. A failure that passes is not
        // the one that the run tells of.
        outcome.refused = true;
        // The passing kind is tested first, so it does not use up the single message of the run.
        if (!IsPassing(result.error) && !std::exchange(_toldNotStarted, true)) _notStarted = result.problem;
        return;
    }
    outcome.size = result.size;
    outcome.problem = ProblemOf(result);
}

bool PictureWorker::SpentItsTime(const PictureProcess::Result& result, const Allowed& allowed) {
    // It is looked at every few milliseconds, so it has gone a little beyond when it is ended.
    constexpr double LOOKED_AT_LATE = 0.99;
    // TooLong also comes from the wall clock, when a program was held up and spent little
    // processor time; that is not held against a budget. With 2 s allowed, 1.98 s or more counts
    // as spent.
    return result.end == End::TooLong && result.seconds >= allowed.seconds * LOOKED_AT_LATE;
}

// Reads the bills and `_beyondOwn`, so Run updates both before calling it.
std::string PictureWorker::PackProblem(const Key& key, const PictureProcess::Result& result, double billed,
                                       const Allowed& allowed) const {
    const std::string& pack = key.first;
    // Only a drawing that was billed can use up a budget.
    if ((billed > 0 && PackBilled(pack) >= _budget.packSeconds * _pace) ||
        (SpentItsTime(result, allowed) && allowed.binding == Binding::Pack)) {
        return "The pictures of the pack " + pack +
               " take too long to draw together, and no more of them are shown";
    }
    if (const auto beyond = _beyondOwn.find(pack);
        beyond != _beyondOwn.end() && beyond->second >= MOST_PICTURES_BEYOND_THEIR_BUDGET) {
        return "The pictures of the pack " + pack +
               " take too long to draw one by one, and no more of them are shown";
    }
    return {};
}

void PictureWorker::RefusePack(const AssetSource& source, std::string problem,
                               const PictureProcess::Result& result, const Allowed& allowed,
                               Finished& finished) {
    const std::string pack = source.Name();
    _refusedPacks.insert(pack);
    // Deliver does the saving, from a copy; here it would happen with the mutex held.
    if (_remembered.Add(pack, source.Version())) _rememberedChanged = true;
    finished.packProblem = std::move(problem);
    // The pack is named, in place of a picture that only its pack's budget ran out on.
    if (result.end == End::Stopped || (result.end == End::TooLong && allowed.binding == Binding::Pack)) {
        finished.outcome.problem.clear();
        finished.outcome.refused = true;
    }
}

void PictureWorker::Run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (std::optional<Job> job = NextJob(lock, stop)) {
        const Key key = KeyOf(*job->source, job->name);
        Finished finished{.key = key, .outcome = {.file = job->file}};
        // Checked again because the pack may have been refused since Add: once one picture uses up
        // the budget, the others still waiting end here undrawn.
        if (IsRefused(key)) {
            finished.outcome.refused = true;
        } else {
            if (!_paceMeasured) MeasurePace(lock);
            if (stop.stop_requested()) break;
            const double uncounted = Uncounted(job->placement, _budget) * _pace;
            const Allowed allowed = AllowedFor(key, uncounted);
            _drawing = true;
            _drawingFile = job->fileId;
            lock.unlock();
            PictureProcess::Result result = Draw(*job, allowed.seconds, stop);
            // Allocated and filled before the mutex is taken again, so copying a large picture
            // does not block the main thread.
            auto pixels = result.end == End::Drawn && job->placement
                              ? std::make_shared<Bitmap>(job->placement->pixels)
                              : nullptr;
            if (pixels) std::ranges::copy(result.pixels, pixels->Pixels().begin());
            lock.lock();
            _drawing = false;
            // Without draining, the event would stay readable and stop the next drawing at once.
            if (_forgotten.exchange(false)) {
                eventfd_t drained = 0;
                eventfd_read(_stopFd, &drained);
            }
            if (result.end == End::Stopped && stop.stop_requested()) break;
            const double billed = Bill(key, result, uncounted);
            if (result.end != End::Stopped) Judge(result, finished.outcome);
            if (SpentItsTime(result, allowed) && allowed.binding == Binding::Picture) ++_beyondOwn[key.first];
            std::string packProblem =
                result.end == End::NotStarted ? std::string() : PackProblem(key, result, billed, allowed);
            if (!packProblem.empty())
                RefusePack(*job->source, std::move(packProblem), result, allowed, finished);
            // Nothing waits for a drawing that was cut short, unless its pack is to be named.
            if (result.end == End::Stopped && finished.packProblem.empty()) {
                _changed.notify_all();
                continue;
            }
            if (pixels) {
                finished.outcome.placement = job->placement;
                finished.outcome.pixels = std::move(pixels);
            }
        }
        // A picture refused for its pack or for a program that did not start has no problem text,
        // so it is not entered itself.
        if (!finished.outcome.problem.empty()) _refused.insert(key);
        _finished.push_back(std::move(finished));
        _changed.notify_all();
    }
    _changed.notify_all();
}

}  // namespace engine
