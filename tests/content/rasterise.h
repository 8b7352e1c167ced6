#pragma once

#include <cstdint>
#include <vector>

#include <cairo.h>

#include "engine/assets/picture.h"
#include "engine/assets/svg_file.h"

// The picture drawn into a square of `side` pixels, premultiplied ARGB as cairo draws it, row by row.
inline std::vector<uint32_t> Rasterise(const engine::Picture& picture, int side) {
    std::vector<uint32_t> pixels(static_cast<size_t>(side) * side);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                            CAIRO_FORMAT_ARGB32, side, side, side * sizeof(uint32_t));
    cairo_t* cairo = cairo_create(surface);
    picture.File()->Render(cairo, {{0, 0}, {static_cast<float>(side), static_cast<float>(side)}});
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return pixels;
}
