/*
 * Pops a label's letters in by tweening the scale of one character after another. The canvas group
 * hides the title as a whole: SettingUp makes it transparent, and CharacterScaleUpAnimation makes
 * it opaque only after every letter has been scaled to zero, so the finished text never flashes up
 * first.
 */
#include "screens/results/tmp_text_animation.h"

#include "core/audio/sound_manager.h"
#include "engine/layout/binding.h"
#include "engine/locale/characters.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace tween = engine::tween;

namespace Kavrin {

REGISTER_COMPONENT(TMPTextAnimation);

namespace {

constexpr float POP_SCALE = 1.3f;
constexpr float POP_SECONDS = 0.1f;
constexpr float SETTLE_SECONDS = 0.5f;
constexpr float REST_SECONDS = 0.25f;
constexpr float SOUND_DELAY = 2;
constexpr float FADE_SECONDS = 0.2f;

}  // namespace

void TMPTextAnimation::Describe(engine::Fields& fields) {
    fields("_mainText", _mainText)("_canvasGroup", _canvasGroup);
}

const std::string& TMPTextAnimation::value() const {
    return _mainText->Text();
}

void TMPTextAnimation::SettingUp() {
    // Without a canvas group this does nothing; OnEnable comes through here too.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

engine::Tween TMPTextAnimation::CharacterScaleUpAnimation(bool win) {
    const engine::Sequence letters(*this);
    const int count = _mainText->CharacterCount();
    for (int index = 0; index < count; ++index) {
        _mainText->SetCharacterScale(index, 0);
        // Only the 0.1 s pop belongs to the sequence. The 0.5 s settling starts when the pop
        // completes and runs on its own, while the next letters already pop.
        letters.Append(ScaleCharacter(index, 0, POP_SCALE, POP_SECONDS).OnComplete([this, index] {
            ScaleCharacter(index, POP_SCALE, 1, SETTLE_SECONDS);
        }));
    }
    _canvasGroup->SetAlpha(1);
    tween::Delay(*this, SOUND_DELAY, [win] {
        SoundManager::Instance().Play(win ? SoundManager::SOUND_WELL_DONE : SoundManager::SOUND_NO_PAIR_LEFT);
    });

    // Blanks have nothing to pop, but take their time.
    const int blanks = std::max(0, engine::CountCharacters(_mainText->PlainText()) - count);
    // A title of 8 letters and one blank lasts 0.8 s for the pops, 0.1 s for the blank and 0.25 s
    // of rest, 1.15 s in all. The max above keeps the interval from shrinking if the plain text
    // counts fewer characters than the label.
    return letters.AppendInterval(static_cast<float>(blanks) * POP_SECONDS + REST_SECONDS);
}

engine::Tween TMPTextAnimation::FadeOut() {
    return tween::Fade(*_canvasGroup, 0, FADE_SECONDS);
}

engine::Tween TMPTextAnimation::ScaleCharacter(int index, float from, float to, float seconds) {
    return tween::Value(*this, from, to, seconds,
                        [this, index](float scale) { _mainText->SetCharacterScale(index, scale); });
}

}  // namespace Kavrin
