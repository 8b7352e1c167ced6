#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// What the drawing program writes to its standard output: this, then the problem's text or, when a
/// placement was asked for, its pixels as premultiplied 0xAARRGGBB, the top row first.
struct PictureReply {
    enum class Kind : int32_t { Drawn, Problem };

    Kind kind;
    float width;
    float height;
};

/// The drawing program's arguments, in order: the process id of the program that started it, the seconds
/// of processor time and the bytes of memory that it may take, and the length of the text that it reads;
/// then the placement (the bitmap's width and height, and the corners of the area that the picture is
/// stretched over), or nothing to only measure the picture.
constexpr int PICTURE_FIXED_ARGUMENTS = 4;
constexpr int PICTURE_PLACEMENT_ARGUMENTS = 6;

/// The drawing program's exit status when its libraries could not be loaded, as the dynamic loader gives
/// it: the program never ran.
constexpr int PICTURE_PROGRAM_UNLOADED = 127;

/// The whole of the drawing program: limits itself, reads an SVG file from its standard input, parses it
/// and draws it as its arguments say, and writes a PictureReply to its standard output. Its exit status.
int DrawPictureFromInput(std::span<const char* const> arguments);

}  // namespace engine
