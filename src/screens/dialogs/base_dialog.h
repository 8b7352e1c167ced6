#pragma once

#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "screens/dialogs/dialog_type.h"
#include "screens/ui_fwd.h"

/// The base of every dialog: a frame that slides in from below while a backdrop fades in, and the reverse.
/// Without a canvas group or a frame it shows and hides at once.
class BaseDialog : public engine::Component {
public:
    /// Hides the top dialog of the registry, which need not be this one.
    virtual void Close();
    virtual void SetTab(int /*page*/) {}
    virtual void Show(bool animation);
    virtual void Hide(bool animation);
    /// Run once by the registry, while the new dialog is still inactive: before OnCreate.
    virtual void Init();

    /// True from Show until Hide.
    bool IsShowed() const { return _isShowed; }
    bool IsMultiInstances() const { return _isMultiInstances; }

    // The pieces of the entrance and the exit, for dialogs that build their own.
    engine::Tween ShowContenFrame();
    engine::Tween HideContenFrame();
    engine::Tween StartShowAnimation();
    engine::Tween StartHideAnimation();

    void UpdateBasePosY(float posY);
    /// Makes `action` the only handler of OnHideTweenCompleted.
    void SetHideAction(engine::Action action);
    /// Lets a button on the child "shade" close the dialog.
    void SetTouchOutsideEvent();
    /// Where a frame waits out of sight: minus twice the screen's height.
    static float GetScreenHeight();

    void Describe(engine::Fields& fields) override;

    DialogType type = DialogType::Setting;
    /// Added to the frame's exit position.
    float OffsetMoveOutY = 0;
    /// Raised when 40 % of the entrance or exit has passed.
    engine::Signal<> OnShowTweenCompleted;
    engine::Signal<> OnHideTweenCompleted;

protected:
    /// Ends the entrance or exit under way, where it stands.
    void StopAnimation();

    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Graphic> darkPanel;
    engine::Handle<engine::Node> contentFrame;
    float moveSpeed = 0.25f;
    float baseAlpha = 0;
    float baseYPosition = 0;

private:
    bool CanAnimate() const;
    void Announce(const engine::Signal<>& signal);

    bool _isMultiInstances = false;
    bool _isShowed = false;
    engine::Tween _animation;
    engine::Tween _announcement;
};
