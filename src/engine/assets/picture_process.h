#pragma once

#include <cstdint>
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

/// Parses and draws one picture in a process of its own, the drawing program beside the running one, which
/// is killed once it goes beyond its limits or is no longer wanted. Whatever the picture holds, it costs
/// this process no more than the text it hands over and the pixels it takes back.
class PictureProcess {
public:
    struct Limits {
        /// Of processor time, in all the program's threads.
        double seconds;
        /// Of the clock, in case the program is held up.
        double wallSeconds;
        /// Of address space: the program with its libraries needs about 72 MB to draw a plain picture.
        uint64_t addressBytes;
    };

    struct Result {
        enum class End { Drawn, Problem, TooLong, Failed, Stopped };

        End end = End::Failed;
        Vec2 size{0};
        /// With `End::Drawn` and a placement, as premultiplied 0xAARRGGBB, the top row first.
        std::vector<uint32_t> pixels;
        /// With `End::Problem`: what follows "The picture <name>" in a message.
        std::string problem;
        /// What the program spent: processor seconds, and the most memory it held.
        double seconds = 0;
        uint64_t peakBytes = 0;
    };

    /// Measures `text`, and draws it when there is a placement. It ends early, as `End::Stopped`, once
    /// `stopFd` can be read.
    static Result Run(std::string_view text, const std::optional<PicturePlacement>& placement,
                      const Limits& limits, int stopFd);
};

}  // namespace engine
