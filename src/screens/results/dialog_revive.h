#pragma once

#include "screens/dialogs/base_dialog.h"
#include "screens/ui_fwd.h"

class GemRain;

namespace Kavrin {

class TMPTextAnimation;

/// Offers to continue a lost game with one more add-row: free a few times, then for a rewarded video.
class DialogRevive : public BaseDialog {
public:
    void Init() override;
    /// Always plays its reveal, whatever the flag.
    void Show(bool animation) override;

    void TrackingRevive() const;
    void TrackingCancel() const;
    void FadeIn();
    void FadeOut();

    void Describe(engine::Fields& fields) override;

    /// The caller sets both before each show.
    engine::Action OnRevive;
    engine::Action OnCancel;
    /// This offer costs a rewarded video.
    bool ReviveWithAds = false;

protected:
    void OnEnable() override;

private:
    void ShowAnimatedText();
    void ShowOffer();
    void OnClick_Revive();
    void OnClick_Cancel();
    void Answer(const engine::Action& action);

    engine::Handle<engine::Button> _btnRevive;
    engine::Handle<engine::Button> _btnCancel;
    engine::Handle<engine::Node> _imgAds;
    engine::Handle<TMPTextAnimation> _textAnimation;
    engine::Handle<engine::Label> _txtDescription;
    engine::Handle<GemRain> _gemRain;
    engine::Tween _seq;
};

}  // namespace Kavrin
