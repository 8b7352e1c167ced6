/*
 * Carries a won badge from the collecting dialog to its level's node, on the journey map or the
 * event strip. One event starts the flight in PlayBadgeEffect, a second calls Land, which settles
 * the badge on its node, and Arrive ends it and announces the landing. _isEventBadge and _flying
 * are set at the start and steer the later steps, so these depend on the start having run. The
 * footer is locked when the flight begins, so each flight has to reach Arrive.
 */
#include "progression/journey/badge_flight.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "data/content/journey.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "progression/common/home_access.h"
#include "progression/events/event_scroll_view.h"
#include "progression/events/special_event_manager.h"
#include "progression/events/special_level_object.h"
#include "progression/journey/badge_scale_over_time.h"
#include "progression/journey/dialogs/dialog_collect_badge.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_state.h"
#include "progression/journey/map/journey_level.h"
#include "progression/journey/map/journey_map.h"

using Kavrin::EventDefines;
using Kavrin::EventDispatch;
using Kavrin::SpecialEventProfiler;
using Kavrin::UserProfileData;
namespace tween = engine::tween;

REGISTER_COMPONENT(BadgeFlight);

namespace {

struct ScaleStep {
    float scale;
    float seconds;
};
constexpr float APPROACH_SECONDS = 0.15f;
// After the approach the badge bounces around its landed size and ends on exactly that; the five
// steps take 0.595 s together.
constexpr ScaleStep SETTLE[] = {{BadgeScaleOverTime::LANDED_SCALE, 0.125f},
                                {0.43f, 0.115f},
                                {0.5f, 0.115f},
                                {0.45f, 0.115f},
                                {BadgeScaleOverTime::LANDED_SCALE, 0.125f}};

}  // namespace

void BadgeFlight::Describe(engine::Fields& fields) {
    fields("_badge", _badge)("_oddLevelBadge", _oddLevelBadge)("_badgeRoot", _badgeRoot);
}

// It listens even while its tab is hidden: a badge that never landed would leave the footer locked.
void BadgeFlight::OnCreate() {
    EventDispatch::AddEvent(
        *this, [this](GamePlay gamePlay) { PlayBadgeEffect(gamePlay); }, EventDefines::PLAY_BADGE_MOVE);
    EventDispatch::AddEvent(
        *this, [this] { Land(); }, EventDefines::MOVE_BADGE_TO_LEVEL);
}

bool BadgeFlight::IsBadgeVisible() const {
    return _badge->IsVisible() || _oddLevelBadge->IsVisible();
}

void BadgeFlight::PlayBadgeEffect(GamePlay gamePlay) {
    IsMovingBadge = true;
    HomeAccess::SetFooterTouch(false);
    _isEventBadge = gamePlay == GamePlay::SpecialEvent;

    // The journey's record already points to the next level, the event's still to the one won:
    // with journey level 12 to play, the badge belongs to 11.
    const int wonLevel = _isEventBadge ? SpecialEventProfiler::Ins().CurLevelPlaying
                                       : UserProfileData::Ins().journeyLevelToPlay - 1;
    // Odd and even levels have a badge object each: level 11 flies the odd one, level 12 the
    // other.
    _flying = wonLevel % 2 == 1 ? _oddLevelBadge : _badge;
    if (_isEventBadge) {
        _flying->SetBadge(SpecialEventProfiler::Ins().GetLastBadgeSprite());
    } else if (const LevelData* level = Journey::Ins().GetLevel(wonLevel)) {
        _flying->SetBadge(level->badge());
    }
    // Placed before Fly, so that the flight begins where the dialog showed the badge.
    _badgeRoot->SetPosition(DialogCollectBadge::BadgeStartPosition());
    _flying->Fly();
}

const LevelNode* BadgeFlight::TargetNode() const {
    if (_isEventBadge) {
        // Strip nodes count from 0, so level 5 is node 4.
        const int index = SpecialEventProfiler::Ins().CurLevelPlaying - 1;
        return SpecialEventManager::Ins()->GetEventScrollView().GetLevelObject(index);
    }
    const int wonLevel = UserProfileData::Ins().journeyLevelToPlay - 1;
    return JourneyController::Ins()->Map().GetJourneyNodeByLevel(wonLevel);
}

void BadgeFlight::Land() {
    // A call to land with no badge in flight is ignored.
    if (!_flying) return;
    // Only a journey's badge is booked in the profile here; an event's leaves these flags alone.
    if (!_isEventBadge) {
        // In one step, so that a restart can tell by the flag whether the journey has been counted.
        auto& profile = UserProfileData::Ins();
        profile.ClickToCollectBadge = true;
        if (profile.IsFinishCurrentJourney()) JourneyState::CountCompletedJourney();
    }

    engine::Node& badge = _flying->GetNode();
    // Taken off its path first, so that the tween below alone decides where the badge goes.
    _flying->LeavePath();
    const engine::Sequence landing(*this);
    const LevelNode* target = TargetNode();
    // Without a target node the badge moves to where it already is: the sequence keeps its length,
    // and Arrive still runs.
    landing.Append(tween::Move(badge, target ? target->BadgePosition() : badge.Position(), APPROACH_SECONDS));
    for (const auto [scale, seconds] : SETTLE) landing.Append(tween::Scale(badge, scale, seconds));
    landing.OnComplete([this] { Arrive(); });
}

void BadgeFlight::Arrive() {
    IsMovingBadge = false;
    SoundManager::Instance().Play(SoundManager::SOUND_BADGE_COLLECTED);
    JourneyController& controller = *JourneyController::Ins();
    if (!_isEventBadge) controller.Map().ShowWonBadge();
    EventDispatch::RaiseEvent(EventDefines::FINISH_MOVE_BADGE_TO_LEVEL);
    // Emptying _flying as the badge is put to rest makes any further call of Land do nothing until
    // the next flight.
    std::exchange(_flying, {})->Rest();
    // After the badge that completes a journey, touch is not given back here; in all other cases
    // it is.
    if (_isEventBadge || !UserProfileData::Ins().completedJourney) controller.EnableTouch();
}
