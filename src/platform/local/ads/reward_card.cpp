/*
 * Counts down, announces the reward and then closes itself. OnUpdate adds a fixed step to _elapsed
 * and takes the phase from the _waiting node: active during the countdown, inactive while the
 * reward is announced.
 */
#include "platform/local/ads/reward_card.h"

#include <cmath>

#include "engine/base/frame_time.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace platform {

REGISTER_COMPONENT(RewardCard);

void RewardCard::Describe(engine::Fields& fields) {
    SystemScreen::Describe(fields);
    fields("_waiting", _waiting)("_earned", _earned)("_progress", _progress)("_countdown", _countdown);
    fields("_btnSkip", _btnSkip)("_seconds", _seconds)("_lingerSeconds", _lingerSeconds);
}

void RewardCard::OnCreate() {
    SystemScreen::OnCreate();
    _btnSkip->OnClick.Connect(*this, [this] { Close(); });
    ShowProgress();
}

void RewardCard::OnUpdate() {
    _elapsed += engine::FrameTime::STEP;
    if (_waiting->IsActive()) {
        ShowProgress();
        if (_elapsed < _seconds) return;
        _waiting->SetActive(false);
        _earned->SetActive(true);
        // Reached once per card, since _waiting has just been switched off.
        if (onEarned) onEarned();
    } else if (_elapsed >= _seconds + _lingerSeconds) {
        Close();
    }
}

void RewardCard::ShowProgress() const {
    _progress->SetAnchors({0, 0}, {engine::Clamp01(_elapsed / _seconds), 1});
    // With 3 seconds set and 1.2 elapsed, the bar fills 0.4 of its width and the text is "2", from
    // 1.8 rounded up. The lower bound keeps "0" from showing at the end.
    _countdown->SetText(std::to_string(std::max(1, static_cast<int>(std::ceil(_seconds - _elapsed)))));
}

}  // namespace platform
