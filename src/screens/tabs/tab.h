#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "screens/ui_fwd.h"

/// One footer tab. It sits on the root of its page, beside the page's UIView, and refers to its button.
class Tab : public engine::Component {
public:
    /// `actionOnComplete` runs when the page's transitions end.
    void Show(engine::Action actionOnComplete);
    void Hide(bool bTransition, engine::Action actionOnComplete);
    /// Takes the selected or the unselected look at once.
    void ChangeDisplay(bool isOn);
    /// The same as press feedback, on a tab that a tap would open.
    void ChangeDisplayOnPointer(bool isOn);
    void HideTutorialIndicator();

    void Describe(engine::Fields& fields) override;

    std::string Name;
    engine::Handle<engine::Button> btn;
    /// Runs each time the tab is shown.
    engine::Action TabOnShowed;

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::Image> _imgIconButton;
    engine::Handle<engine::Label> _text;
    engine::Handle<engine::Node> _onMarker;
    engine::Color _onColor;
    engine::Color _offColor;
    engine::Handle<engine::CanvasGroup> _tutorialTextBox;
    engine::Handle<engine::Button> _btnHideTextBox;
};
