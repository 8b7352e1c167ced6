/*
 * Presents a won badge, waits for a tap, then hands the badge over to its flight by an event. One
 * of the two setup calls has to come before showing: it sets the pictures and the kind of play,
 * which decides at the release whether the badge flies. The entrance and the tap's animation share
 * one sequence, so each kills what is running before it starts its own.
 */
#include "progression/journey/dialogs/dialog_collect_badge.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "core/widgets/multi_image_title.h"
#include "data/content/level_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "progression/common/home_access.h"
#include "progression/common/one_shot.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_scopes.h"
#include "screens/dialogs/dialog_manager.h"

using Kavrin::EventDispatch;
using Kavrin::UserProfileData;
namespace tween = engine::tween;

REGISTER_COMPONENT(DialogCollectBadge);

namespace {

constexpr float ENTRANCE_SCALE = 0.6f;
constexpr float ENTRANCE_SECONDS = 0.6f;

}  // namespace

engine::Vec2 DialogCollectBadge::BadgeStartPosition() {
    const auto* dialog = DialogManager::Instance().GetDialog<DialogCollectBadge>(DialogType::CollectBadge);
    // Without the dialog, the flight starts from the world's origin.
    return dialog ? dialog->_parentPivot->Position() : engine::Vec2(0);
}

void DialogCollectBadge::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_tapArea", _tapArea)("_badgeToCollect", _badgeToCollect)("_badgeShadow", _badgeShadow);
    fields("_parentPivot", _parentPivot)("_backdrop", _backdrop)("_title", _title);
    fields("_multiImageText", _multiImageText);
}

void DialogCollectBadge::Init() {
    _tapArea->OnClick.Connect(*this, [this] { OnTap(); });
}

void DialogCollectBadge::ManualSetup(const LevelData* level) {
    _gamePlay = GamePlay::Journey;
    // A null level, or one without a badge, leaves the pictures of the last setup in place; only
    // the kind of play changes.
    if (level && level->hasBadge) SetBadge(level->badgeTTC());
}

void DialogCollectBadge::SetupBadgeEvent() {
    _gamePlay = GamePlay::SpecialEvent;
    SetBadge(Kavrin::SpecialEventProfiler::Ins().GetLastBadgeSprite());
}

void DialogCollectBadge::SetBadge(const engine::Picture& picture) {
    _badgeToCollect->SetPicture(picture);
    _badgeShadow->SetPicture(picture);
}

void DialogCollectBadge::Show(bool /*animation*/) {
    BaseDialog::Show(true);
    // The last tap switched this off, so each showing has to switch it on again.
    _tapArea->SetInteractable(true);
    PlayEntrance();
}

void DialogCollectBadge::PlayEntrance() {
    SoundManager::Instance().Play(SoundManager::SOUND_BADGE_SHOW);
    _backdrop->SetAlpha(1);
    _title->SetAlpha(0);
    _badgeShadow->GetNode().SetActive(false);
    _badgeToCollect->SetAlpha(0);
    _badgeToCollect->GetNode().SetLocalScale(ENTRANCE_SCALE);

    _seq.Kill();
    _seq = engine::Sequence(*this);
    // The backdrop stands alone for the first 0.6 s. The badge then grows from 0.6 to full size
    // while it fades in, so it is complete at 1.2 s, or later if the title's fade takes longer.
    _seq.AppendInterval(ENTRANCE_SECONDS)
        .Append(tween::Scale(_badgeToCollect->GetNode(), 1, ENTRANCE_SECONDS).SetEase(engine::Ease::OutBack))
        .Join(tween::Fade(*_badgeToCollect, 1, ENTRANCE_SECONDS))
        .Join(_multiImageText->FadeOneTitle())
        .OnComplete([this] {
            _title->SetAlpha(1);
            _multiImageText->ShowTitle();
        });
}

void DialogCollectBadge::OnTap() {
    // A second tap would restart the sequence and put off the release, so the first one closes the
    // tap area.
    _tapArea->SetInteractable(false);
    SoundManager::Instance().Play(SoundManager::SOUND_BADGE_TAP);
    // Release unlocks the footer only when there is no flight; otherwise this dialog leaves it
    // locked.
    HomeAccess::SetFooterTouch(false);

    _seq.Kill();
    // The tap may come in mid-entrance, with the badge still small and half transparent. It has to
    // be whole before it leaves.
    HideBadge();
    _badgeShadow->GetNode().SetActive(true);
    _seq = engine::Sequence(*this);
    _seq.Insert(0, tween::Fade(*_backdrop, 0, 0.25f))
        .Insert(0, _multiImageText->FadeTitle())
        .Insert(0, tween::ScaleY(*_parentPivot, 0.9f, 0.125f))
        .Insert(0.125f, tween::ScaleY(*_parentPivot, 1, 0.125f))
        .OnComplete([this] { Release(); });
}

void DialogCollectBadge::Release() {
    // At level 1 the map is already the next journey's, and the badge has no node to fly to.
    if (_gamePlay == GamePlay::Journey && UserProfileData::Ins().journeyLevelToPlay == 1) {
        EventDispatch::RaiseEvent(JourneyScopes::DESTROY_RIBBON);
        HomeAccess::SetFooterTouch(true);
    } else {
        EventDispatch::RaiseEventWithData(_gamePlay, Kavrin::EventDefines::PLAY_BADGE_MOVE);
    }
    Hide(false);
}

void DialogCollectBadge::Hide(bool animation) {
    // If the dialog is hidden from elsewhere during the tap's animation, the sequence must not go
    // on to release the badge afterwards.
    _seq.Kill();
    BaseDialog::Hide(animation);
    RunOnce(OnHide);
}

// Leaves the badge opaque and at full size; it is the dialog that hides it.
void DialogCollectBadge::HideBadge() {
    _badgeToCollect->SetAlpha(1);
    _badgeToCollect->GetNode().SetLocalScale(1);
}

void DialogCollectBadge::ResetBadgePosition() {
    HideBadge();
    JourneyController* controller = JourneyController::Ins();
    if (controller && !UserProfileData::Ins().completedJourney) {
        controller->PlayEffectScrollToCurrentLevel(1, {}, true);
    }
}
