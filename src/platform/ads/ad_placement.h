#pragma once

#include <string>

#include "engine/scene/component.h"

namespace platform {

/// Marks its node as a surface for in-game ads. What the client puts on it is removed when it is switched
/// off.
class AdPlacement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::string placementId;
    /// Whether a tap opens the ad.
    bool interactable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
