/*
 * Shows draw lists without a GPU, by painting them into the SDL window surface. The painter writes
 * to the surface directly where the pixel layouts match, and otherwise to a temporary frame that
 * is then converted. Either way only the damaged rectangles are sent to the window.
 */
#include <SDL.h>

#include "engine/render/software_painter.h"
#include "engine/window/presenter.h"

namespace engine {
namespace {

/// Paints straight into the window's own pixels, and sends on only those that changed.
class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : _window(window) {}

    IntVec2 Size() override {
        const SDL_Surface* surface = SDL_GetWindowSurface(_window);
        return surface ? IntVec2(surface->w, surface->h) : IntVec2(1);
    }

    void Present(const DrawList& list, const std::vector<Rect>& damage) override {
        SDL_Surface* surface = SDL_GetWindowSurface(_window);
        // The painter would write a list of another size with the wrong bounds for this surface,
        // so such a list is dropped.
        if (!surface || Size() != list.size) return;
        if (surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000) {
            _painter.Paint(list, damage, static_cast<uint32_t*>(surface->pixels), surface->pitch / 4);
        } else {
            // This new bitmap holds nothing of the last frame, so the whole list is painted into
            // it and not just the damage.
            Bitmap frame(list.size);
            _painter.Paint(list, {{{0, 0}, list.size}}, frame.Pixels().data(), list.size.x);
            SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, frame.Pixels().data(),
                              surface->w * 4, surface->format->format, surface->pixels, surface->pitch);
        }

        std::vector<SDL_Rect> rects;
        rects.reserve(damage.size());
        for (const Rect& rect : damage) rects.push_back(ToSdl(rect));
        SDL_UpdateWindowSurfaceRects(_window, rects.data(), static_cast<int>(rects.size()));
    }

private:
    SDL_Window* _window;
    SoftwarePainter _painter;
};

}  // namespace

// Fractions are cut off, not rounded: a span from 1.5 to 4 becomes position 1 and size 2. Edges
// should therefore lie on whole pixels.
SDL_Rect ToSdl(const Rect& rect) {
    const IntVec2 corner(rect.min);
    const IntVec2 size(rect.Size());
    return {corner.x, corner.y, size.x, size.y};
}

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window) {
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace engine
