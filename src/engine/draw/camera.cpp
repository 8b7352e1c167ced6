/*
 * Finds the cameras in use and converts between screen pixels and world units. Each camera enters
 * a global list when it is enabled; EnabledCameras filters and sorts that list afresh on every
 * call, and Main takes its first on-screen entry. The free functions work through MainView, so
 * they give an answer without a camera too.
 */
#include "engine/draw/camera.h"

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/layout/binding.h"

namespace engine {
namespace {

struct KnownCameras {
    std::vector<Handle<Camera>> all;
};

Rect ViewAround(Vec2 center, float size) {
    // `size` is half the height, and the width follows the screen's shape: a size of 15 on a
    // screen of 1080 by 1920 shows 30 units by 16.875.
    return Rect::Around(center, Screen().Size() * (2 * size / Screen().Size().y));
}

Affine ScreenOnto(const Rect& view) {
    return Affine::Between({{0, 0}, Screen().Size()}, view);
}

}  // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    const std::vector<Camera*> cameras = EnabledCameras();
    const auto main = std::ranges::find(cameras, false, &Camera::IsOffscreen);
    return main == cameras.end() ? nullptr : *main;
}

float Camera::Aspect() const {
    return View().Width() / View().Height();
}

bool Camera::Shows(const std::string& layer) const {
    return _layers.empty() || std::ranges::find(_layers, layer) != _layers.end();
}

Rect Camera::View() const {
    return ViewAround(GetNode().Position(), _size);
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return ScreenOnto(View())(pixel);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return ScreenOnto(View()).Inverse()(point);
}

void Camera::Describe(Fields& fields) {
    fields("size", _size)("depth", _depth)("background", _background)("offscreen", _offscreen)("layers",
                                                                                               _layers);
}

void Camera::OnEnable() {
    auto& known = Global<KnownCameras>().all;
    // Drops handles whose camera is gone, and this camera's earlier entry, so that enabling it
    // again does not list it twice.
    std::erase_if(known, [this](const Handle<Camera>& camera) { return !camera || camera.Get() == this; });
    known.emplace_back(this);
}

std::vector<Camera*> EnabledCameras() {
    std::vector<Camera*> cameras;
    for (const auto& camera : Global<KnownCameras>().all) {
        // Nothing leaves the list when a camera is disabled, so its state is checked here.
        if (camera && camera->IsActiveAndEnabled()) cameras.push_back(camera.Get());
    }
    // The sort is stable: among cameras of equal depth, the one enabled last comes last.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Rect MainView() {
    const Camera* main = Camera::Main();
    return main ? main->View() : ViewAround({0, 0}, Camera::DEFAULT_SIZE);
}

Vec2 ScreenToWorld(Vec2 pixel) {
    return ScreenOnto(MainView())(pixel);
}

Vec2 WorldToScreen(Vec2 point) {
    return ScreenOnto(MainView()).Inverse()(point);
}

}  // namespace engine
