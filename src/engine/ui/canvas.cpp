/*
 * Sizes the canvas node to the screen in canvas units and centres it on the camera's view, scaled
 * to match the view's height.
 */
#include "engine/ui/canvas.h"

#include "engine/base/screen.h"
#include "engine/layout/binding.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

void Canvas::SetExpand() {
    _match.reset();
    Fit();
}

void Canvas::SetMatch(float weight) {
    _match = weight;
    Fit();
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Screen().Size() / Vec2(ScreenInfo::DESIGN_SIZE);
    if (!_match) return std::min(ratio.x, ratio.y);
    // Blending logarithms treats doubling and halving alike: ratios 2 and 0.5 at weight 0.5 give
    // 1, not the plain average of 1.25.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), *_match));
}

void Canvas::Fit() {
    const Rect view = _camera ? _camera->View() : MainView();
    const Vec2 size = Screen().Size() / ScaleFactor();
    GetNode().SetPlacement(
        {.anchoredPosition = view.Center(), .sizeDelta = size, .scale = Vec2(view.Height() / size.y)});
}

void Canvas::Describe(Fields& fields) {
    SortingGroup::Describe(fields);
    fields("camera", _camera);
}

}  // namespace engine
