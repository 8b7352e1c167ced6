/*
 * Creates a toast from its prefab, fills in its texts and leaves the rest to a tween sequence on
 * its node, which slides it in, waits, slides it out and has the node destroyed. Show keeps no
 * record of the toast, so two calls make two separate ones.
 */
#include "platform/local/notifications/notification_toast.h"

#include "engine/layout/binding.h"
#include "engine/layout/prefab.h"
#include "engine/runtime.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/label.h"
#include "platform/notifications/notifications.h"

namespace platform {

REGISTER_COMPONENT(NotificationToast);

void NotificationToast::Describe(engine::Fields& fields) {
    fields("_title", _title)("_body", _body);
    fields("_shownY", _shownY)("_slideSeconds", _slideSeconds)("_staySeconds", _staySeconds);
}

void NotificationToast::Show(const Notification& notification) {
    const auto* toast = engine::Prefab::Load("hd/services/notification")
                            .Instantiate<NotificationToast>(&engine::Runtime::Current().SystemLayer());
    if (!toast) return;
    toast->_title->SetText(notification.title);
    toast->_body->SetText(notification.body);

    engine::Node& node = toast->GetNode();
    // The height at which the prefab places the node is its hidden one, so it is read before the
    // sequence moves it.
    const float hiddenY = node.AnchoredPosition().y;
    // With the default times this takes 0.35 + 4 + 0.35 = 4.7 seconds.
    engine::Sequence(node)
        .Append(engine::tween::AnchoredMoveY(node, toast->_shownY, toast->_slideSeconds))
        .AppendInterval(toast->_staySeconds)
        .Append(engine::tween::AnchoredMoveY(node, hiddenY, toast->_slideSeconds))
        .SetUnscaled()
        .OnKill([&node] { node.Destroy(); });
}

}  // namespace platform
