#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine

namespace PlayableAds {
class NumberBlock;
class TutorialHand;
}  // namespace PlayableAds

namespace PlayableAds::Tutorial {

class SoundTutorialManager;

/// What the two stages share: camera, hand and sounds, the count of pairs, and Skip with its confirmation.
class PlayableGame : public engine::Component {
public:
    virtual void StartTutorial() {}
    /// The stages advertise nothing.
    void OnClickStore() {}

    void Describe(engine::Fields& fields) override;

protected:
    /// Shows the button, if there is one, unless the remote configuration hides it.
    void BindSkipButton(const engine::Handle<engine::Button>& button);
    virtual bool CanSkip() const { return true; }
    virtual void ReportSkip() {}

    /// On a narrow screen, keeps the board's whole width in view.
    void FitCamera() const;
    bool TakesTap(const NumberBlock& block) const;
    void PlaySound(std::string_view name) const;
    /// The hand shows only the first pair.
    void DismissHand();

    engine::Handle<engine::Camera> gameCamera;
    engine::Handle<engine::Node> _rootView;
    engine::Handle<TutorialHand> _tutorialHand;
    engine::Handle<SoundTutorialManager> _soundTutorialManager;

    /// The pairs completed, and so the index of the step being played.
    int _curNumStep = 0;
    /// The hand is still in use.
    bool _isInTutorial = false;
    bool _isGameEnable = true;

private:
    void AskToSkip();
};

}  // namespace PlayableAds::Tutorial
