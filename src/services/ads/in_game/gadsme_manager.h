#pragma once

#include "core/singletons/component_singletons.h"

namespace engine {
class Camera;
}

/// Switches in-game ad placements on when the remote flag allows them, and reports their revenue.
class GadsmeManager : public SingletonMonoPersistent<GadsmeManager> {
public:
    /// Whether there is a manager and it can show ads.
    static bool AdsAreOn();

    void Init();
    /// False until the remote configuration has answered.
    bool IsEnable() const { return _isEnable; }
    bool IsCanShowAds() const { return _isEnable; }
    void OnGamePhaseChange(engine::Camera* camera) const;

protected:
    void OnCreate() override;

private:
    bool _isEnable = false;
    bool _clientStarted = false;
};
