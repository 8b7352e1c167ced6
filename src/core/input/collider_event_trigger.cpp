/*
 * Filters a Collider's signals through _isPressed, so that listeners get press, drag and release
 * in step. It finds overlaps itself on fixed updates, by comparing the colliders that overlap now
 * with those of the pass before.
 */
#include "core/input/collider_event_trigger.h"

#include <algorithm>

#include "engine/input/collider.h"
#include "engine/layout/binding.h"
#include "engine/scene/scene.h"

using engine::Collider;

REGISTER_COMPONENT(ColliderEventTrigger);

void ColliderEventTrigger::OnCreate() {
    auto* collider = GetNode().Get<Collider>();
    if (!collider) return;
    // The flag is set before the signal goes out. A second press without a release in between is
    // swallowed, as is a release without a press.
    collider->OnPress.Connect(*this, [this] {
        if (!std::exchange(_isPressed, true)) OnPointerPress();
    });
    collider->OnRelease.Connect(*this, [this] {
        if (std::exchange(_isPressed, false)) OnPointerRelease();
    });
    collider->OnDrag.Connect(*this, [this] {
        if (_isPressed) OnPointerDrag();
    });
    collider->OnEnter.Connect(*this, [this] { OnPointerEnter(); });
    collider->OnOver.Connect(*this, [this] { OnPointerOver(); });
    collider->OnExit.Connect(*this, [this] { OnPointerExit(); });
}

void ColliderEventTrigger::OnFixedUpdate() {
    // Overlaps cost a walk of the scene, so they are looked for only while someone listens.
    if (!OnTriggerEnter_2D.HasHandlers() && !OnTriggerExit_2D.HasHandlers()) return;
    // The last result moves out for the comparison and the member starts empty. After a pause
    // without listeners it is still the list from before the pause.
    const auto before = std::exchange(_overlapping, {});
    const auto* own = GetNode().Get<Collider>();
    const engine::Rect area = own && own->IsEnabled() ? GetNode().WorldRect() : engine::Rect();
    for (Collider* other : engine::Scene::Current().FindAll<Collider>()) {
        if (other != own && other->IsEnabled() && area.Overlaps(other->GetNode().WorldRect())) {
            _overlapping.emplace_back(other);
        }
    }
    for (const auto& other : before) {
        // Exits go out before enters, and a handle that has gone empty since the last pass gets no
        // exit.
        if (other && std::ranges::count(_overlapping, other) == 0) OnTriggerExit_2D(*other);
    }
    for (const auto& other : _overlapping) {
        if (std::ranges::count(before, other) == 0) OnTriggerEnter_2D(*other);
    }
}

void ColliderEventTrigger::ReleaseEvents() {
    for (auto* signal : {&OnPointerPress, &OnPointerRelease, &OnPointerDrag, &OnPointerEnter, &OnPointerOver,
                         &OnPointerExit}) {
        signal->Clear();
    }
    OnTriggerEnter_2D.Clear();
    OnTriggerExit_2D.Clear();
}

void ColliderEventTrigger::SetInteractable(bool en) {
    if (auto* collider = GetNode().Get<Collider>()) collider->SetEnabled(en);
}
