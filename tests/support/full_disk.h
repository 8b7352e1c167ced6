#pragma once

#include <csignal>

#include <sys/resource.h>

/// While it lives, this process can write to no file beyond its first `bytes`.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 1 << 16) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        const rlimit small{bytes, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _limit{};
    sighandler_t _handler;
};
