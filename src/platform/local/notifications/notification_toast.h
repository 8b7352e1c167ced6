#pragma once

#include "engine/scene/node.h"

namespace engine {
class Label;
}

namespace platform {

struct Notification;

/// A delivered notification, which slides in at the top for a few seconds. Taps pass through it.
class NotificationToast final : public engine::Component {
public:
    static void Show(const Notification& notification);

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Label> _title, _body;
    float _shownY = 0;
    float _slideSeconds = 0.35f;
    float _staySeconds = 4;
};

}  // namespace platform
