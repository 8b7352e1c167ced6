#include "engine/assets/picture_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
// This version of its header leaves out the C linkage.
extern "C" {
#include <sys/pidfd.h>
}

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/picture_drawing.h"

extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* PROGRAM_NAME = "tessaly-picture";

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : _fd(fd) {}
    Fd(Fd&& other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        Reset(std::exchange(other._fd, -1));
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Reset(); }

    int Get() const { return _fd; }
    explicit operator bool() const { return _fd >= 0; }
    void Reset(int fd = -1) {
        if (_fd >= 0) close(_fd);
        _fd = fd;
    }

private:
    int _fd = -1;
};

struct Pipe {
    Fd read;
    Fd write;

    static std::optional<Pipe> Open() {
        int ends[2] = {-1, -1};
        if (pipe2(ends, O_CLOEXEC) != 0) return std::nullopt;
        return Pipe{Fd(ends[0]), Fd(ends[1])};
    }
};

/// The environment of this process, with the SVG library's pool of threads held to one.
std::vector<std::string> DrawingEnvironment() {
    constexpr std::string_view POOL = "RAYON_NUM_THREADS=";
    std::vector<std::string> variables{std::string(POOL) + "1"};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with(POOL)) variables.emplace_back(*variable);
    }
    return variables;
}

std::vector<std::string> Arguments(const std::filesystem::path& program, size_t textBytes,
                                   const std::optional<PicturePlacement>& placement,
                                   const PictureProcess::Limits& limits) {
    // A process stops itself only at whole seconds: the clock of its processor time ends it sooner. Run
    // starts none without time left.
    const auto seconds = static_cast<uint64_t>(std::ceil(limits.seconds)) + 1;
    std::vector<std::string> arguments{program.string(), std::to_string(getpid()), std::to_string(seconds),
                                       std::to_string(limits.memoryBytes), std::to_string(textBytes)};
    if (placement) {
        const Rect& area = placement->area;
        arguments.push_back(std::to_string(placement->pixels.x));
        arguments.push_back(std::to_string(placement->pixels.y));
        for (const float corner : {area.min.x, area.min.y, area.max.x, area.max.y})
            arguments.push_back(fmt::format("{}", corner));
    }
    return arguments;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// A started drawing program, killed and reaped when it is let go.
class Child {
public:
    Child(pid_t pid, Fd handle) : _pid(pid), _handle(std::move(handle)) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (_pid > 0) Reap(true);
    }

    int Handle() const { return _handle.Get(); }
    double Seconds() const {
        clockid_t clock{};
        timespec spent{};
        if (clock_getcpuclockid(_pid, &clock) != 0 || clock_gettime(clock, &spent) != 0) return 0;
        return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
    }

    /// The most memory that it has held so far. Only its own: what its process of origin held before it
    /// started the program counts in the usage that waiting gives.
    uint64_t PeakBytes() const {
        std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
        }
        return 0;
    }

    /// Waits for it to end, after killing it when `kill`. Its status, and what it spent into `result`.
    int Reap(bool kill, PictureProcess::Result* result = nullptr) {
        if (kill) pidfd_send_signal(_handle.Get(), SIGKILL, nullptr, 0);
        int status = 0;
        rusage usage{};
        while (wait4(_pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
        _pid = -1;
        if (result) {
            const auto seconds = [](const timeval& time) {
                return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
            };
            result->seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        }
        return status;
    }

private:
    pid_t _pid;
    Fd _handle;
};

/// A started program, or why it could not be started.
struct Started {
    std::optional<Child> child;
    int error = 0;
};

Started Start(const std::filesystem::path& program, size_t textBytes,
              const std::optional<PicturePlacement>& placement, const PictureProcess::Limits& limits,
              const Pipe& input, const Pipe& output) {
    std::vector<std::string> arguments = Arguments(program, textBytes, placement, limits);
    std::vector<std::string> environment = DrawingEnvironment();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.read.Get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output.write.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Nothing of the game's reaches it: no window, socket or file.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGXCPU, SIGSEGV, SIGABRT}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, &attributes, Pointers(arguments).data(),
                                   Pointers(environment).data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return {.error = failed};
    Fd handle(pidfd_open(pid, 0));
    if (!handle) {
        const int error = errno;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return {.error = error};
    }
    return {.child = std::optional<Child>(std::in_place, pid, std::move(handle))};
}

PictureProcess::Result NotStarted(const std::filesystem::path& program, std::string_view why, int error = 0) {
    return {.end = PictureProcess::Result::End::NotStarted,
            .problem = fmt::format("The drawing program {} could not be started: {}", program.string(), why),
            .error = error};
}

PictureProcess::Result NotStarted(const std::filesystem::path& program, int error) {
    return NotStarted(program, std::generic_category().message(error), error);
}

/// Writing to a program that has ended raises SIGPIPE in the thread that writes, which would end the game:
/// while it lives, the thread holds it back, and it forgets one that came.
class HeldBrokenPipes {
public:
    HeldBrokenPipes() {
        sigemptyset(&_pipe);
        sigaddset(&_pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &_pipe, &_before);
    }
    HeldBrokenPipes(const HeldBrokenPipes&) = delete;
    HeldBrokenPipes& operator=(const HeldBrokenPipes&) = delete;
    ~HeldBrokenPipes() {
        const timespec now{};
        while (sigtimedwait(&_pipe, nullptr, &now) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &_before, nullptr);
    }

private:
    sigset_t _pipe{};
    sigset_t _before{};
};

/// What the program wrote, taken in as it comes.
struct Reply {
    size_t most;
    std::string bytes;

    /// False once it writes more than a reply can hold.
    bool Take(int fd) {
        std::array<char, 1 << 16> chunk{};
        while (true) {
            const ssize_t count = read(fd, chunk.data(), chunk.size());
            if (count <= 0) return true;
            bytes.append(chunk.data(), static_cast<size_t>(count));
            if (bytes.size() > most) return false;
        }
    }

    void Into(PictureProcess::Result& result, const std::optional<PicturePlacement>& placement) const {
        PictureReply header{};
        if (bytes.size() < sizeof header) return;
        std::memcpy(&header, bytes.data(), sizeof header);
        const std::string_view rest = std::string_view(bytes).substr(sizeof header);
        if (header.kind == PictureReply::Kind::Problem) {
            result.end = PictureProcess::Result::End::Problem;
            result.problem = rest;
            return;
        }
        if (header.kind != PictureReply::Kind::Drawn) return;
        const size_t count = placement ? static_cast<size_t>(placement->pixels.x) * placement->pixels.y : 0;
        if (rest.size() != count * sizeof(uint32_t)) return;
        result.end = PictureProcess::Result::End::Drawn;
        result.size = {header.width, header.height};
        result.pixels.resize(count);
        if (count > 0) std::memcpy(result.pixels.data(), rest.data(), rest.size());
    }
};

}  // namespace

bool PicturePlacement::Matches(const PicturePlacement& other) const {
    constexpr float CLOSE = 0.01f;
    return pixels == other.pixels &&
           glm::all(glm::lessThan(glm::abs(area.min - other.area.min), Vec2(CLOSE))) &&
           glm::all(glm::lessThan(glm::abs(area.max - other.area.max), Vec2(CLOSE)));
}

std::filesystem::path PictureProcess::Program() {
    constexpr std::string_view NAME = PROGRAM_NAME;
    std::error_code error;
    const std::filesystem::path programFolder =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // Never one found from the working folder.
    if (error || programFolder.empty()) return {};
    const std::filesystem::path installed = programFolder.parent_path() / "libexec/tessaly" / NAME;
    const std::filesystem::path beside = programFolder / NAME;
    // Where it belongs once installed, also to say that it is missing.
    return std::filesystem::exists(installed, error) || !std::filesystem::exists(beside, error) ? installed
                                                                                                : beside;
}

namespace {

/// Hands the text to the started program and takes in its reply, until it ends, goes beyond its limits,
/// or `stopFd` can be read. Whether it ended by itself; otherwise it has been reaped into `result`.
bool Exchange(Child& child, Pipe& input, Pipe& output, std::string_view text, Reply& reply,
              const PictureProcess::Limits& limits, int stopFd, PictureProcess::Result& result) {
    using End = PictureProcess::Result::End;
    fcntl(input.write.Get(), F_SETFL, O_NONBLOCK);
    fcntl(output.read.Get(), F_SETFL, O_NONBLOCK);
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(limits.wallSeconds));
    // Often enough that a program of several threads cannot go far beyond its time.
    constexpr int LOOK_MILLISECONDS = 20;
    std::string_view unsent = text;
    while (true) {
        std::array<pollfd, 4> watched{{{stopFd, POLLIN, 0},
                                       {child.Handle(), POLLIN, 0},
                                       {output.read.Get(), POLLIN, 0},
                                       {input.write ? input.write.Get() : -1, POLLOUT, 0}}};
        if (poll(watched.data(), watched.size(), LOOK_MILLISECONDS) < 0 && errno != EINTR) break;
        if (watched[0].revents != 0) {
            child.Reap(true, &result);
            result.end = End::Stopped;
            return false;
        }
        if (watched[3].revents != 0) {
            const ssize_t count = write(input.write.Get(), unsent.data(), unsent.size());
            if (count > 0) unsent.remove_prefix(static_cast<size_t>(count));
            // A program that stopped reading has finished, or failed.
            if (unsent.empty() || (count < 0 && errno != EAGAIN && errno != EINTR)) input.write.Reset();
        }
        if (!reply.Take(output.read.Get())) break;
        if (watched[1].revents != 0) return true;
        result.peakBytes = std::max(result.peakBytes, child.PeakBytes());
        if (child.Seconds() > limits.seconds || Clock::now() > deadline) {
            child.Reap(true, &result);
            result.end = End::TooLong;
            return false;
        }
    }
    child.Reap(true, &result);
    return false;
}

}  // namespace

PictureProcess::Result PictureProcess::Run(const std::filesystem::path& program, std::string_view text,
                                           const std::optional<PicturePlacement>& placement,
                                           const Limits& limits, int stopFd) {
    using End = Result::End;
    // Nothing is left of the picture's time, perhaps after unpacking it.
    if (!(limits.seconds > 0)) return {.end = End::TooLong};
    // Program() finds none when the game cannot read its own path.
    if (program.empty()) return NotStarted(PROGRAM_NAME, "the game cannot read where it is itself installed");
    const HeldBrokenPipes held;
    auto input = Pipe::Open();
    auto output = Pipe::Open();
    if (!input || !output) return NotStarted(program, errno);
    Started started = Start(program, text.size(), placement, limits, *input, *output);
    input->read.Reset();
    output->write.Reset();
    if (!started.child) return NotStarted(program, started.error);

    const size_t pixelBytes =
        placement ? static_cast<size_t>(placement->pixels.x) * placement->pixels.y * sizeof(uint32_t) : 0;
    constexpr size_t MOST_PROBLEM = 1024;
    Reply reply{sizeof(PictureReply) + std::max(pixelBytes, MOST_PROBLEM), {}};
    Result result;
    Child& child = *started.child;
    if (!Exchange(child, *input, *output, text, reply, limits, stopFd, result)) return result;
    // It has ended, so the rest of what it wrote is waiting.
    if (!reply.Take(output->read.Get())) {
        child.Reap(false, &result);
        return result;
    }
    const int status = child.Reap(false, &result);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU) {
        result.end = End::TooLong;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == PICTURE_PROGRAM_UNLOADED) {
        return NotStarted(program, "it cannot load its libraries");
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        reply.Into(result, placement);
    }
    return result;
}

}  // namespace engine
