#pragma once

#include <memory>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace platform {
struct TaskResult;
}

namespace Kavrin {
struct DataTable;
}

namespace Sorbel {

class FirebaseRemoteConfigManager;

/// Brings up the analytics service, on whose readiness analytics, remote configuration and several ad
/// features wait. A failed check is not retried.
class FirebaseManager : public engine::Component {
public:
    static FirebaseManager* Ins();
    static bool IsInitialised();
    /// Raised once, on readiness.
    static engine::Signal<>& OnFirebaseInitialised();
    /// Runs `step` at the moment of readiness, and so before the remote configuration's fetch; at once when
    /// that moment has passed.
    static void WhenInitialised(const engine::Owner& owner, const engine::Action& step);

    /// Has the remote configuration start on readiness. Null keeps its built-in defaults table.
    void Init(const std::shared_ptr<const Kavrin::DataTable>& defaults);
    static FirebaseRemoteConfigManager& GetFirebaseRemoteConfigManager();

protected:
    void OnCreate() override;

private:
    engine::Routine CheckDependenciesIE();
    static void OnChecked(const platform::TaskResult& result);
};

}  // namespace Sorbel
