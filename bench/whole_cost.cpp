/*
 * Measures processor time and peak memory from the moment of construction. Starting values are
 * taken first and subtracted when asked, while a background thread polls /proc for the children's
 * peaks until the object is destroyed.
 */
#include "whole_cost.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>

namespace {

double SecondsOf(const rusage& usage) {
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double SecondsSpent() {
    rusage own{};
    rusage children{};
    getrusage(RUSAGE_SELF, &own);
    getrusage(RUSAGE_CHILDREN, &children);
    return SecondsOf(own) + SecondsOf(children);
}

/// A line of /proc/<process>/status, in bytes.
uint64_t StatusBytes(const std::string& process, std::string_view key) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes the figure in kB after some blanks, which stoull skips: "VmRSS:  2048
        // kB" gives 2048 * 1024 = 2097152.
        if (line.starts_with(key)) return std::stoull(line.substr(key.size())) * 1024;
    }
    return 0;
}

}  // namespace

WholeCost::WholeCost() : _startSeconds(SecondsSpent()), _startBytes(StatusBytes("self", "VmRSS:")) {
    // The most that this process holds is counted from here.
    std::ofstream("/proc/self/clear_refs") << "5";
    // Started last, once the starting values stand. Being the last field, the thread is also
    // stopped and joined before the counter it writes is destroyed.
    _watcher = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

WholeCost::~WholeCost() = default;

double WholeCost::Seconds() const {
    return SecondsSpent() - _startSeconds;
}

double WholeCost::OwnPeakMegabytes() const {
    return static_cast<double>(StatusBytes("self", "VmHWM:") - _startBytes) / (1 << 20);
}

void WholeCost::Watch(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::error_code error;
        const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
        for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task", error)) {
            // The kernel lists children by the thread that started them, so every thread's list is
            // read.
            std::ifstream children(thread.path() / "children");
            for (std::string child; children >> child;) {
                // One that has not yet become another program still holds this one's memory.
                if (std::filesystem::read_symlink("/proc/" + child + "/exe", error) == self) continue;
                // A high-water mark, so a peak between two looks still shows at the next. A child
                // already gone gives 0 and changes nothing.
                const uint64_t peak = StatusBytes(child, "VmHWM:");
                if (peak > _childPeakBytes) _childPeakBytes = peak;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
