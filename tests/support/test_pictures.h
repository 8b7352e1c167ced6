#pragma once

#include <cstddef>
#include <string>

// The texts of SVG pictures.

/// 600 x 680 of lilac, quick to draw.
std::string PlainPicture();

/// 600 x 680 of paper with a line of text in each of several scripts, which the fonts' library shapes and
/// draws on threads of its own.
std::string TextPicture();

/// A plain picture after comments, of up to `bytes` in all, which the parser passes over: large, and quick
/// to parse and draw.
std::string PaddedPicture(size_t bytes);

/// 600 x 680 of `count` blurred rectangles, which take a few milliseconds each to draw at any size.
std::string BlurredPicture(int count);

/// A detailed illustration, different for each `seed`: 3,000 small shapes all over, a fifth of them filled
/// with a gradient of their own, which takes about 0.1 to 0.2 s to draw.
std::string IllustrationPicture(int seed);

// Pictures that a hostile pack might hold, each costly in its own way.

/// A gradient of `count` stops, which is slow to parse and to draw and takes a lot of memory.
std::string GradientPicture(int count);
/// About `bytes` of small shapes, which pack into little and take much more memory than that to parse.
std::string ManyShapesPicture(size_t bytes);
/// One stroked path through `count` points spread all over, which is drawn in one step that takes long.
std::string LongPathPicture(int count);
