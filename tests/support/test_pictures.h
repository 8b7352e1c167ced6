#pragma once

#include <string>

// The texts of SVG pictures.

/// 600 x 680 of lilac, quick to draw.
std::string PlainPicture();

/// 600 x 680 of `count` blurred rectangles, which take a few milliseconds each to draw at any size.
std::string BlurredPicture(int count);
