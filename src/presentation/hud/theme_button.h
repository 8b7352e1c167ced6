#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

/// The button that opens the themes: locked at first, then introduced once by a short tutorial.
class ThemeButton : public engine::Component {
public:
    /// The tutorial is due or on show, and keeps the input blocked until this button is tapped.
    static bool IsTutorialPending();

    void SetInteractable(bool interactable);
    void CheckShowThemeTutorial();
    void HideThemeTutorial();
    void PlayAnimTheme();
    /// Tells how many stages are left before themes unlock.
    void PlayAnimTextUnlock();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnClick();

    engine::Handle<engine::Button> _customThemeBtn;
    engine::Handle<engine::Node> _themeLockIcon;
    engine::Handle<engine::ClipPlayer> _animTheme;
    engine::Handle<engine::CanvasGroup> _themeTutorial;
    engine::Handle<engine::Graphic> _handHintTheme;
    /// Lifts the button over the input blocker while the tutorial waits for its tap.
    engine::Handle<engine::SortingGroup> _sortingGroup;
    bool _showingThemeTutorial = false;
    engine::Tween _unlockText;
};
