#pragma once

#include "engine/base/object.h"

/// The managers of services that are not built into the game: `Global<X>()`. A port that has one fills it in.
namespace Sorbel {

/// A second attribution service.
struct AppsFlyerManager {
    void Init() {}
};

/// A second push service.
struct OneSignalManager {
    void Init() {}
};

struct FirebaseDynamicLinks {
    static void Init();
};

struct FirebaseMessages : engine::Object {
    static void Init();
    /// For FirebaseManager::OnFirebaseInitialised, from which it removes itself.
    void WaitForFirebaseInit() const;
};

}  // namespace Sorbel
