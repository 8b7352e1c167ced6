#pragma once

#include <memory>

#include "engine/render/draw_list.h"

struct SDL_Rect;
struct SDL_Window;

namespace engine {

/// Puts draw lists on a window.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// In real pixels.
    virtual IntVec2 Size() = 0;
    /// `damage` is what differs from the list presented last.
    virtual void Present(const DrawList& list, const std::vector<Rect>& damage) = 0;
};

SDL_Rect ToSdl(const Rect& rect);

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window);
/// Null when the window gets no accelerated renderer.
std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window* window);

}  // namespace engine
