#pragma once

#include <memory>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace platform {
struct TaskResult;
}

class DataTable;

namespace Sorbel {

class FirebaseRemoteConfigManager;

// Brings up the analytics service, on whose readiness analytics, remote configuration and several ad
// features wait. A failed check is not retried.
class FirebaseManager : public engine::Component {
public:
    static FirebaseManager* Ins();
    static bool IsInitialised();
    // Raised once, on readiness.
    static engine::Signal<>& OnFirebaseInitialised();

    // Adds the remote-configuration component beside this one.
    void Init(std::shared_ptr<DataTable> defaults);
    FirebaseRemoteConfigManager* GetFirebaseRemoteConfigManager() const;

protected:
    void OnCreate() override;

private:
    engine::Routine CheckDependenciesIE();
    static void OnChecked(const platform::TaskResult& result);
};

}  // namespace Sorbel
