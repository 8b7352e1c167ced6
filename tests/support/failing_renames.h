#pragma once

#include <filesystem>

/// While it lives, a rename of that file, in this process, fails with that error and moves nothing, as a
/// disk may fail it. Every other rename is the system's.
class FailingRenames {
public:
    FailingRenames(const std::filesystem::path& file, int error);
    ~FailingRenames();
    FailingRenames(const FailingRenames&) = delete;
    FailingRenames& operator=(const FailingRenames&) = delete;
};
