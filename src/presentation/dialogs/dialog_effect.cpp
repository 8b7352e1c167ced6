/*
 * Shows one of two banners for a moment, with optional sounds, and hides the dialog when its fade
 * ends. SetTitle, PlayAnim and PlayClearStageAnim all lead to Play, which first calls off the exit
 * of the banner before. The titles shown are kept in a global set, shared by all dialogs of this
 * type, until ClearShowed empties it.
 */
#include "presentation/dialogs/dialog_effect.h"

#include <set>

#include "core/audio/sound_manager.h"
#include "engine/layout/binding.h"
#include "engine/locale/localization.h"
#include "engine/tween/clip_player.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

using namespace engine;

namespace {

constexpr std::array SOUND_EFFECT_NAMES{"NiceOne", "WellSpotted", "LineCleared", "StageCleared", "NewStage"};
constexpr float SHOW_SECONDS = 1.25f;
constexpr float FADE_SECONDS = 0.25f;

// The transparent comparison lets IsShowedTitle search with a string_view without building a
// string.
struct TitlesShowed {
    std::set<std::string, std::less<>> terms;
};

}  // namespace

REGISTER_COMPONENT(DialogEffect);

void DialogEffect::Banner::Describe(Fields& fields) {
    fields("group", group)("text", text)("flower", flower)("start", start)("idle", idle);
}

void DialogEffect::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    fields("praise", _praise)("stage", _stage);
}

bool DialogEffect::IsShowedTitle(std::string_view term) {
    return Global<TitlesShowed>().terms.contains(term);
}

void DialogEffect::ClearShowed() {
    Global<TitlesShowed>().terms.clear();
}

// Remembers the untranslated term, so the record holds in any language. It is noted even if a
// running tutorial then keeps the banner from showing; PlayAnim alone notes nothing.
void DialogEffect::SetTitle(const std::string& term, bool withSound, int soundIndex) {
    Global<TitlesShowed>().terms.insert(term);
    PlayAnim(Translate(term), withSound, soundIndex);
}

void DialogEffect::PlayAnim(const std::string& text, bool withSound, int soundIndex) {
    Play(_praise, text, withSound, soundIndex);
}

void DialogEffect::PlayClearStageAnim(const std::string& text, bool withSound, int soundIndex) {
    Play(_stage, text, withSound, soundIndex);
}

void DialogEffect::Play(const Banner& banner, const std::string& text, bool withSound, int soundIndex) {
    // The callback is removed before the kill, or ending the old fade would hide the dialog just
    // as the new banner comes up.
    _exit.OnKill({}).Kill();
    if (ZoTutorialController::IsTutorialPlaying()) {
        Hide(true);
        return;
    }
    if (withSound) {
        // An index outside the list throws, a negative one too, since the cast makes it huge.
        // Without sound the index is not read.
        SoundManager::Instance().Play(SOUND_EFFECT_NAMES.at(static_cast<size_t>(soundIndex)));
        SoundManager::Instance().Play(SoundManager::SOUND_CHIME);
    }

    for (const Banner* other : {&_praise, &_stage}) other->group->GetNode().SetActive(other == &banner);
    // The last fade may have left the group transparent.
    banner.group->SetAlpha(1);
    banner.text->SetText(text);
    banner.flower->PlayThenLoop(banner.start, banner.idle);
    // On kill rather than on completion: leaving for home kills every tween, and the banner must go too.
    _exit =
        tween::Fade(*banner.group, 0, FADE_SECONDS).SetDelay(SHOW_SECONDS).OnKill([this] { Hide(false); });
}
