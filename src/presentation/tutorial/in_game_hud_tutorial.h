#pragma once

#include "engine/tween/tween.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/tutorial_script.h"

/// The HUD of the tutorial screen: a step counter, a message box, a dark overlay and a skip button.
class InGameHUDTutorial final : public InGameHUD {
public:
    void SetStepInGame(int current, int total);
    int CurrentStep() const { return _currentStep; }
    const TutorialMessage& LastMessage() const { return _lastMessage; }
    /// A message without texts leaves the box as it is.
    void SetTutorialMessage(const TutorialMessage& message);
    void SetVisibleTutDialog(bool visible);
    void SetVisibleBG(bool visible);
    void DisableSkipButton();
    void ShowHandHint(Booster /*type*/) override {}

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void SetIsInGame() override;
    void AskToSkip();

    engine::Handle<engine::Button> _skipBtn;
    engine::Handle<engine::Label> _step;
    engine::Handle<engine::Label> _tutorialHeaderMsg;
    engine::Handle<engine::Label> _tutorialContentMsg;
    engine::Handle<engine::CanvasGroup> _tutMessage;
    engine::Handle<engine::Node> _bgBack;
    engine::Tween _messageChange;
    TutorialMessage _lastMessage;
    int _currentStep = 0;
};
