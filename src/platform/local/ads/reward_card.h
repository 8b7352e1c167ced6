#pragma once

#include "platform/local/system_screen.h"

namespace engine {
class Label;
}

namespace platform {

/// The screen that stands for a rewarded video: a short countdown, after which the reward is earned.
class RewardCard : public SystemScreen {
public:
    void Describe(engine::Fields& fields) override;

    engine::Action onEarned;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowProgress() const;

    engine::Handle<engine::Node> _waiting, _earned, _progress;
    engine::Handle<engine::Label> _countdown;
    engine::Handle<engine::Button> _btnSkip;
    float _seconds = 3;
    /// How long it announces the reward before it closes itself; its button cuts that short.
    float _lingerSeconds = 1.5f;
    float _elapsed = 0;
};

}  // namespace platform
