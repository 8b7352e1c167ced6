#pragma once

#include <string>

#include "engine/base/signal.h"

namespace engine {
class Camera;
}

namespace platform {

class AdPlacement;

struct InGameImpression {
    std::string placementId;
    std::string gameId;
    std::string countryCode;
    std::string currency;
    double netRevenue = 0;
    std::string lineItemType;
    std::string platform;
};

/// The client that draws ads on surfaces inside the game's own interface.
class InGameAds {
public:
    virtual ~InGameAds() = default;

    virtual void SetCamera(engine::Camera* camera) = 0;
    virtual void Start() = 0;
    /// The placement has come into use: the client fills it when it is started and has an ad.
    virtual void Fill(AdPlacement& placement) = 0;

    engine::Signal<const InGameImpression&> impression;
};

}  // namespace platform
