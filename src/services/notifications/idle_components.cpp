#include "engine/layout/binding.h"

// Components that a scene may hold for notification services which are not built into the game.
namespace {

class NotificationManager final : public engine::Component {
    void OnStart() override { StartRoutine(WaitIE()); }
    static engine::Routine WaitIE() { co_await engine::WaitSeconds(1); }
};

class OneSignalManagerORV final : public engine::Component {
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

REGISTER_COMPONENT(NotificationManager);
REGISTER_COMPONENT(OneSignalManagerORV);

}  // namespace
