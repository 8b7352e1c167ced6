#pragma once

#include <array>

#include "data/types/game_mode.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"
#include "presentation/hud/booster_guide_ref.h"

class InGameGuide;
class InGameHUD;

/// The Add and Hint buttons with their counters, and the rules that turn a tap on one into a use, an
/// interstitial or a rewarded video. It never changes the board: it raises the HUD's OnUseBooster.
class BoosterBar : public engine::Component {
public:
    engine::Button& GetBoosterButton(Booster type) const {
        return *_boosterBtns.at(static_cast<size_t>(type));
    }
    void OnBoosterButton(Booster type);
    void UpdateBoosterNumbers();
    void UpdateBoosterStatus();

    /// A disabled booster is grey.
    void SetEnableBooster(Booster type, bool enabled);
    bool IsBoosterEnable(Booster type) const;
    /// Takes a button's taps away, or gives them back, without changing its look.
    void SetClickable(Booster type, bool clickable);
    void SetBoosterVisible(Booster type, bool visible);
    void SetOutOfHint(bool outOfHint);
    /// The bounce stops only when the button has come to rest.
    void SetHighlightBooster(Booster type, bool on);
    void SetActiveAllBoosters(bool on);
    void SetVisibleAllBoosters(bool on);

    /// Stops what is scaling the Add button and puts it back to its size.
    void ResetAddScale();
    /// Three short punches that draw the eye to the Add button.
    engine::Tween PunchAdd();

    /// The first use of Hint explains it.
    void ShowBoosterGuide(Booster type);
    void HideBoosterGuide();

    /// In the tutorial: the Add button pops up after 0.8 s, enabled and with the hand over it.
    void RevealAdd();
    void SetHighlightTutorialBooster(Booster type, bool on);

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override { SetUpBooster(); }
    void SetUpBooster();
    void Use(Booster type);
    void AddAfterInterstitial();
    void OfferHintsForVideo();
    static void ScaleHandHintTutorial(engine::Graphic& hand);
    void DoFadeBtnTutorial();

    engine::Handle<InGameHUD> _hud;
    /// By Booster. Each has "icon/number/text", and Hint also "icon/ads".
    std::array<engine::Handle<engine::Button>, 2> _boosterBtns;
    engine::Handle<engine::Node> _boosterTrans;
    /// Stands in for the bar while that is hidden.
    engine::Handle<engine::Node> _blowupTrans;
    engine::Handle<engine::Node> _holderBooster;
    engine::Handle<engine::Node> _markBooster;
    engine::Handle<engine::Graphic> _handHintAdd;
    engine::Handle<InGameGuide> _inGameGuide;
    BoosterGuideRef _boosterGuideData;
    std::array<engine::Tween, 2> _boosterAnimations;
    engine::Tween _delayedAddHighlight;
};
