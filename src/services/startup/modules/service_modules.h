#pragma once

#include <memory>

#include "engine/layout/prefab.h"
#include "services/ads/ads_data.h"
#include "services/startup/init_module.h"

namespace Kavrin {
struct DataTable;
}

/// The start-up modules of the outside services. Their keys and ids are in the game's settings.
namespace Sorbel {

class AdsManagerInitModule final : public InitModule {
public:
    AdsManagerInitModule() : InitModule("Ads Manager") {}
    void CreateComponent(Initialiser& initialiser) override;
    void Describe(engine::Fields& fields) override;

    std::shared_ptr<AdsData> settings;
    engine::Prefab dummyCanvasPrefab;
    bool loadAdOnStart = true;
};

/// Analytics, and remote configuration with it.
class FirebaseInitModule final : public InitModule {
public:
    void CreateComponent(Initialiser& initialiser) override;
    void Describe(engine::Fields& fields) override;

private:
    /// Null keeps the built-in table.
    std::shared_ptr<Kavrin::DataTable> _remoteConfigData;
    bool _usingRemoteDefault = false;
};

/// Attribution.
class AdjustInitModule final : public InitModule {
public:
    void CreateComponent(Initialiser& initialiser) override;
    void Describe(engine::Fields& fields) override;

    static std::string AppToken();
    static std::string AppTokenIOS();

    bool isSandBoxMode = false;
    bool isShowLog = false;
};

/// The social network's application events.
class FacebookInitModule final : public InitModule {
public:
    void CreateComponent(Initialiser& initialiser) override;
};

// The services of the remaining modules are not built into the game: two say so, two start nothing.

class FirebaseDynamicLinksInitModule final : public InitModule {
public:
    void CreateComponent(Initialiser& initialiser) override;
};

class FirebaseMessagesInitModule final : public InitModule {
public:
    void CreateComponent(Initialiser& initialiser) override;
};

class AppsFlyerInitModule final : public InitModule {
public:
    void CreateComponent(Initialiser& initialiser) override;
    void Describe(engine::Fields& fields) override;

    std::string developerKey, appleID;
};

class OneSignalInitModule final : public InitModule {
public:
    void CreateComponent(Initialiser& initialiser) override;
    void Describe(engine::Fields& fields) override;
    const std::string& GetAppID() const { return androidAppID; }

    std::string iOSAppID, androidAppID;
};

}  // namespace Sorbel
