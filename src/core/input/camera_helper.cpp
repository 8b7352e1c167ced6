/*
 * Turns the current touch into a world position, through the Camera on this node or, if it has
 * none, through the engine's free function.
 */
#include "core/input/camera_helper.h"

#include "core/input/custom_input.h"
#include "engine/draw/camera.h"
#include "engine/layout/binding.h"

REGISTER_COMPONENT(CameraHelper);

engine::Vec2 CameraHelper::TouchPosition() {
    return CustomInput::GetPointerScreenSpacePosition();
}

engine::Vec2 CameraHelper::GetWorldPointTouching() const {
    const auto* camera = GetNode().Get<engine::Camera>();
    return camera ? camera->ScreenToWorld(TouchPosition()) : engine::ScreenToWorld(TouchPosition());
}
