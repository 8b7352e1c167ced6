#pragma once

#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace platform {
class AdPlacement;
}

/// The ad cycle of one level node. Once armed and on screen, a curtain swaps the level's picture for an ad
/// and, some seconds later, brings the picture back.
class AdsObjectVisibilityHandler : public engine::Component {
public:
    enum class AdsState { None, WaitLoad, Showing };

    /// Arms or disarms the node. A running cycle goes on.
    void SetIsVisible(bool armed);
    void SetVisibleCurtain(bool visible) const;
    void SetVisibleGadsme(bool visible) const;
    void HideAds(bool closeCurtainFirst);

    /// Whether a corner of the node is on screen.
    bool CheckVisibility() const;
    void OnBecameVisibleUI();
    void OnBecameInvisibleUI() { _isVisible = false; }

    platform::AdPlacement* GadsmePlacement() const;
    AdsState State() const { return _adsState; }

    void Describe(engine::Fields& fields) override;

    bool WillBeUpdated = false;
    /// Set by the level node, to show and hide its picture behind the closed curtain.
    engine::Action OnShowImage, OnHideImage;

protected:
    void OnUpdate() override;
    void OnDisable() override { _isVisible = false; }

private:
    void Enter(AdsState state);
    void SwapPictureForAd(bool adShows) const;
    void PlayCurtain(bool closeFirst, engine::Action behindCurtain);

    engine::Handle<platform::AdPlacement> _gadsmePlacement;
    engine::Handle<engine::Node> _objectLock, _curtainFirstHalf, _curtainSecondHalf, _gadsmeObjects;
    engine::Sequence _curtain;
    double _curTimeCounting = 0;
    bool _isVisible = false;
    AdsState _adsState = AdsState::None;
};
