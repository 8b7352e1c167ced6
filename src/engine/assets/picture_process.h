#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Where a picture is drawn on a bitmap of `pixels`: stretched over `area`, of which the bitmap keeps what
/// falls on it.
struct PicturePlacement {
    IntVec2 pixels;
    Rect area;

    /// Whether the two give the same pixels.
    bool Matches(const PicturePlacement& other) const;
};

/// Parses and draws one picture in a process of its own, the drawing program, which is killed once it goes
/// beyond its limits or is no longer wanted. Whatever the picture holds, it costs this process no more than
/// the text it hands over and the pixels it takes back.
class PictureProcess {
public:
    struct Limits {
        /// Of processor time, in all the program's threads.
        double seconds;
        /// Of the clock, in case the program is held up.
        double wallSeconds;
        /// Of the memory that the program writes to: its heap and its threads' stacks, not its libraries'
        /// code or the address space that it only reserves. It draws a plain picture with about 10 MB.
        uint64_t memoryBytes;
    };

    struct Result {
        /// `NotStarted` is the drawing program's fault, or the installation's, never the picture's.
        enum class End { Drawn, Problem, TooLong, Failed, Stopped, NotStarted };

        End end = End::Failed;
        Vec2 size{0};
        /// With `End::Drawn` and a placement, as premultiplied 0xAARRGGBB, the top row first.
        std::vector<uint32_t> pixels;
        /// With `End::Problem`: what follows "The picture <name>" in a message. With `End::NotStarted`: a
        /// message that names the program and says why.
        std::string problem;
        /// With `End::NotStarted`, when a call of the system failed: its errno.
        int error = 0;
        /// What the program spent: processor seconds, and the most memory it held.
        double seconds = 0;
        uint64_t peakBytes = 0;
    };

    /// The drawing program that belongs to the running one: where it is installed, in libexec/tessaly
    /// under the same prefix, or beside it, as in the build folder.
    static std::filesystem::path Program();

    /// Measures `text` with `program`, and draws it when there is a placement. It ends early, as
    /// `End::Stopped`, once `stopFd` can be read.
    static Result Run(const std::filesystem::path& program, std::string_view text,
                      const std::optional<PicturePlacement>& placement, const Limits& limits, int stopFd);
};

}  // namespace engine
