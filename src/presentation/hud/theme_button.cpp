/*
 * Guards the way into the themes. A tap is ignored unless the game is waiting for the player,
 * answered with a notice while the themes are locked, and otherwise opens the dialog, fading the
 * tutorial out first if it is pending. Whether the tutorial is due is kept in ThemeProfileData, so
 * the target panel can ask about it without having a button.
 */
#include "presentation/hud/theme_button.h"

#include "core/audio/sound_manager.h"
#include "core/events/input_blocker.h"
#include "core/log/game_log.h"
#include "data/records/theme_profile_data.h"
#include "engine/draw/sorting_group.h"
#include "engine/layout/binding.h"
#include "engine/locale/plural.h"
#include "engine/tween/clip_player.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/flow/game_manager.h"
#include "presentation/board/board_labels.h"
#include "presentation/board/zo_game_animation.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/common/play.h"
#include "screens/dialogs/dialog_manager.h"

using namespace engine;
using Kavrin::ThemeProfileData;

namespace {

constexpr float OVERLAY_SECONDS = 0.5f;
constexpr float HAND_FADE_SECONDS = 0.8f;
constexpr float TEXT_RISE = 0.8f;

const BoardLabels* Labels() {
    // Null while there is no board, which is why callers test the result before using it.
    return Play::Board() ? &Play::Board()->Labels() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(ThemeButton);

void ThemeButton::Describe(Fields& fields) {
    fields("customThemeBtn", _customThemeBtn)("themeLockIcon", _themeLockIcon)("animTheme", _animTheme);
    fields("themeTutorial", _themeTutorial)("handHintTheme", _handHintTheme)("sortingGroup", _sortingGroup);
}

bool ThemeButton::IsTutorialPending() {
    return ThemeProfileData::Ins().State == ThemeProfileData::TUTORIAL_PENDING;
}

void ThemeButton::OnCreate() {
    _customThemeBtn->OnClick.Connect(*this, [this] { OnClick(); });
    _customThemeBtn->SetTakenWhen([] { return GameManager::Ins().IsWaitingForPlayer(); });
    _themeLockIcon->SetActive(!ThemeProfileData::Ins().IsUnlocked());
}

void ThemeButton::SetInteractable(bool interactable) {
    _customThemeBtn->SetInteractable(interactable);
}

void ThemeButton::OnClick() {
    // The themes would open under a result that is on its way, or that the pair being taken may bring.
    if (!GameManager::Ins().IsWaitingForPlayer()) return;
    if (!ThemeProfileData::Ins().IsUnlocked()) {
        SoundManager::Instance().PlaySoundDisableClick();
        // A tap during a running notice gets the sound alone. A second sequence would take the
        // half-risen position for the resting one and leave the text there.
        if (!_unlockText) PlayAnimTextUnlock();
        return;
    }
    SoundManager::Instance().PlaySoundClick();
    if (IsTutorialPending()) HideThemeTutorial();
    DialogManager::Instance().ShowDialog(DialogType::CustomTheme);
}

void ThemeButton::CheckShowThemeTutorial() {
    // The flag is set once and not cleared in this class, so one button starts the tutorial at
    // most once, even while its state is still pending.
    if (_showingThemeTutorial) {
        GameLog::LogI("[Theme] The tutorial has been shown already");
        return;
    }
    if (!IsTutorialPending()) return;
    _showingThemeTutorial = true;
    _themeLockIcon->SetActive(false);
    if (Labels() && Labels()->ThemeCondition()) Labels()->ThemeCondition()->GetNode().SetActive(false);
    Kavrin::SetInputBlocker(true);
    _sortingGroup->SetOrder(1);
    SoundManager::Instance().Play("ThemeTutorial");
    // Made transparent before it is switched on, so the overlay does not flash up at an earlier
    // alpha.
    _themeTutorial->SetAlpha(0);
    _themeTutorial->GetNode().SetActive(true);
    tween::Fade(*_themeTutorial, 1, OVERLAY_SECONDS);
    ZoGameAnimation::ZoHandPulse(*_handHintTheme, HAND_FADE_SECONDS);
}

void ThemeButton::HideThemeTutorial() {
    tween::Kill(*_themeTutorial);
    // The tutorial is recorded as shown only when the fade ends, so IsTutorialPending stays true
    // for that half second.
    tween::Fade(*_themeTutorial, 0, OVERLAY_SECONDS).OnComplete([this] {
        tween::Kill(_handHintTheme->GetNode());
        _themeTutorial->GetNode().SetActive(false);
        _sortingGroup->SetOrder(0);
        ThemeProfileData::Ins().SetTutorialShowed();
    });
}

void ThemeButton::PlayAnimTheme() {
    // Locked themes make this a no-op, so callers need no check of their own.
    if (ThemeProfileData::Ins().IsUnlocked()) _animTheme->Play("animation");
}

void ThemeButton::PlayAnimTextUnlock() {
    CanvasGroup* notice = Labels() ? Labels()->ThemeCondition() : nullptr;
    if (!notice) return;
    Node& node = notice->GetNode();
    // If the limit were 5 and 3 stages had been counted, the notice would speak of 2.
    const int stagesLeft = ThemeProfileData::MAX_STAGE_TO_UNLOCK - ThemeProfileData::Ins().CountNextState;
    Handle(node.GetInChildren<Label>(Search::All))
        ->SetText(TranslateCount("TXT_THEME_UNLOCK_CONDITION", stagesLeft));
    // Runs for 0.1 + 0.5 + 0.8 + 0.3 = 1.7 seconds. The rise is relative, so without the reset at
    // the end each notice would start 0.8 higher than the one before; the resting position is
    // captured here, before the node moves.
    _unlockText = Sequence(node)
                      .Append(tween::Fade(*notice, 1, 0.1f))
                      .Append(tween::LocalMoveY(node, TEXT_RISE, 0.5f).SetRelative())
                      .AppendInterval(0.8f)
                      .Append(tween::Fade(*notice, 0, 0.3f))
                      .OnComplete([&node, rest = node.LocalPosition()] { node.SetLocalPosition(rest); });
}
