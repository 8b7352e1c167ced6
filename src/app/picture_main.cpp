// The program that the game runs to parse and draw a content pack's picture, so that what the picture
// costs is bounded by the limits of a process of its own, and a picture that crashes costs only itself.

#include <span>

#include "engine/assets/picture_drawing.h"

int main(int argc, char** argv) {
    return engine::DrawPictureFromInput(std::span<const char* const>(argv, argc).subspan(1));
}
