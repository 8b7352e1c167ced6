/*
 * Builds the journey's strip of level nodes and keeps it in line with the player's progress. Build
 * sets the state (locked, open or all ended), and the later steps go by it; SetJourneyLevel and
 * ShowAllJourneysEnded are the ways in. ShowProgress gives each node its look, the fill methods
 * draw the path between nodes, and the scroll methods bring a level into view. The level last
 * scrolled to is kept in Defines, outside the map, so a rebuilt map can open at the same place.
 * Levels count from 1, strip indices from 0.
 */
#include "progression/journey/map/journey_map.h"

#include "core/events/event_dispatch.h"
#include "core/log/game_log.h"
#include "data/config/game_config.h"
#include "data/content/journey.h"
#include "data/defines.h"
#include "data/item_at.h"
#include "data/records/user_profile_data.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "engine/locale/plural.h"
#include "progression/common/home_access.h"
#include "progression/common/term_text.h"
#include "progression/journey/journey_scopes.h"
#include "progression/journey/map/journey_decor_gate.h"
#include "progression/journey/map/journey_end_ribbon.h"
#include "progression/journey/map/journey_level.h"
#include "progression/journey/map/level_strip.h"
#include "screens/tabs/tab_defines.h"

using Kavrin::Defines;
using Kavrin::UserProfileData;

REGISTER_COMPONENT(JourneyMap);

namespace {

/// One picture's worth.
constexpr int NODES_WHEN_ALL_ENDED = 2;

int LevelToPlay() {
    return UserProfileData::Ins().journeyLevelToPlay;
}

}  // namespace

void JourneyMap::Describe(engine::Fields& fields) {
    fields("_strip", _strip)("_txtTitle", _txtTitle)("playButton", _playButton);
    fields("txtNotice", _txtNotice)("txtNoticeContent", _txtNoticeContent);
    fields("_noMoreJourney", _noMoreJourney)("_journeyEndRibbon", _journeyEndRibbon);
    fields("listImgDecor", _listImgDecor);
}

void JourneyMap::Build(State state, int nodeCount) {
    _state = state;
    // Only an open map has a journey behind it; otherwise the nodes are bound to no level and the
    // gate is closed.
    const JourneyLevelData* journey = state == State::Open ? Journey::Ins().Current() : nullptr;
    _strip->Build(nodeCount);
    // The strip must exist before this loop, and the nodes must be bound before ShowProgress asks
    // them about badges.
    for (int level = 1; level <= _strip->Count(); ++level) {
        GetJourneyNodeByLevel(level)->Setup(level - 1, journey);
    }
    SetUpDecorJourney();
    if (journey) {
        _strip->Gate().SetPicture(journey->journeyAsset.gateDecorImage);
    } else {
        _strip->Gate().Close();
    }

    _txtNotice->SetActive(state == State::Locked);
    _noMoreJourney->SetActive(state == State::AllEnded);
    // A completed journey has no level left to play.
    _playButton->GetNode().SetActive(state == State::Open && !UserProfileData::Ins().completedJourney);
    _playButton->SetInteractable(true);
    // A ribbon from the journey shown before must not stay on the new strip.
    TryDestroyEndRibbon();
    UpdateTexts();
    ShowProgress();
}

void JourneyMap::SetUpDecorJourney() {
    for (int index = 0; index < _strip->Count(); ++index) {
        LevelNode& node = *_strip->At(index);
        // Decorations go by pairs of nodes, as the pictures do: nodes 2 and 3 both ask for item 1.
        if (node.HasPicture()) node.SetDecor(Kavrin::ItemWrapped(_listImgDecor, index / 2));
    }
}

void JourneyMap::SetJourneyLevel(bool open) {
    // A locked map still has the length of the current journey, though its nodes show only the
    // lock.
    Build(open ? State::Open : State::Locked, Journey::Ins().LevelCount());
    if (!open) return;
    SetupFillLevelComplete();
    UpdateTimeRemainPos();
    const int lastSeen = Defines::Ins().LastJourneyLevel;
    // Opens where the player last was; -1 means no place is remembered, and the level to play is
    // used. A remembered level 4 jumps to index 3.
    _strip->JumpTo((lastSeen == -1 ? LevelToPlay() : lastSeen) - 1);
}

void JourneyMap::ShowAllJourneysEnded() {
    Build(State::AllEnded, NODES_WHEN_ALL_ENDED);
}

void JourneyMap::Clear() {
    _strip->Clear();
    TryDestroyEndRibbon();
}

void JourneyMap::SetUpLevelHeads() {
    const auto& profile = UserProfileData::Ins();
    // While a finished journey's badge is being collected, the looks of the nodes are left alone
    // so that a refresh does not undo what is shown.
    const bool completionOwnsTheMap = profile.completedJourney && profile.ClickToCollectBadge;
    if (!completionOwnsTheMap) ShowProgress();
}

void JourneyMap::ShowProgress() {
    const int toPlay = LevelToPlay();
    // The flag is set once the player has clicked to collect; until then the badge counts as
    // waiting.
    const bool badgeWaits = !UserProfileData::Ins().ClickToCollectBadge;
    for (int level = 1; level <= _strip->Count(); ++level) {
        JourneyLevel& node = *GetJourneyNodeByLevel(level);
        if (_state == State::Locked) {
            node.SetLevelLocked();
        } else if (_state == State::AllEnded) {
            node.SetLevelBeingDeveloped();
            node.ArmAdSlot();
        } else {
            // The ad slot is told the index of the level to play, hence the step from levels to
            // indices.
            node.UpdateAdSlot(toPlay - 1);
            if (level > toPlay) {
                node.SetLevelUnlocked();
            } else if (level == toPlay || (level == toPlay - 1 && node.HasBadge() && badgeWaits)) {
                // With level 5 to play, 6 and above lie ahead and 5 is current. Level 4 also looks
                // current while its badge waits, and 1 to 3 show as won.
                node.SetLevelEmptyBadge();
            } else if (node.HasBadge()) {
                node.SetupBadge();
            } else {
                node.SetLevelCompleted();
            }
        }
    }
}

void JourneyMap::SetupFillLevelComplete() {
    if (_state != State::Open) return;
    // After the last win the level to play can lie beyond the strip: with 5 nodes and level 6 to
    // play, all 5 are filled, lines included.
    for (int level = 1; level <= std::min(LevelToPlay(), _strip->Count()); ++level) {
        JourneyLevel& node = *GetJourneyNodeByLevel(level);
        node.SetCurrentFill(1);
        // The line leads on to the next node, so the level to play keeps its line empty.
        if (level < LevelToPlay()) node.SetLineFill(1);
    }
}

void JourneyMap::EmptyNextStep() {
    // Takes back the last step that SetupFillLevelComplete drew, so it can be filled again as an
    // animation. Either node may be missing: with level 1 to play there is no level 0.
    if (JourneyLevel* won = GetJourneyNodeByLevel(LevelToPlay() - 1)) won->SetLineFill(0);
    if (JourneyLevel* next = GetJourneyNodeByLevel(LevelToPlay())) next->SetCurrentFill(0);
}

void JourneyMap::ShowWonBadge() {
    JourneyLevel* won = GetJourneyNodeByLevel(LevelToPlay() - 1);
    // ShowProgress keeps this node in the current look while its badge waits; this gives it the
    // won look without touching the others.
    if (won && won->HasBadge()) won->SetupBadge();
}

void JourneyMap::PlayEffectScrollToCurrentLevel(float duration, engine::Action onCompleted,
                                                bool scrollToBadge) {
    GameLog::LogI("[flow] Scroll to current level journey");
    // The callback is called on several paths below, so an empty one is replaced once here.
    if (!onCompleted) onCompleted = [] {};
    // No level is left to scroll to, but the caller still gets its callback.
    if (_state == State::AllEnded) {
        ShowProgress();
        onCompleted();
        return;
    }

    SetUpLevelHeads();
    // Leads to SetJourney of the top holder, whose tick may place the time label. The request to
    // stop that label's motion therefore comes after it.
    Kavrin::EventDispatch::RaiseEvent(JourneyScopes::SETUP_JOURNEY);
    if (UserProfileData::Ins().completedJourney) HideBtnPlay();
    Kavrin::EventDispatch::RaiseEvent(JourneyScopes::MOVE_TIME_REMAIN);

    // The badge belongs to the level just won, one before the level to play.
    const int level = scrollToBadge ? LevelToPlay() - 1 : LevelToPlay();
    int& lastLevel = Defines::Ins().LastJourneyLevel;
    // A hidden map does not scroll and does not record the level, so the scroll is still due
    // later. A scroll to a badge runs even when the level is the one last shown.
    if (!GetNode().IsActiveInHierarchy() || (level == lastLevel && !scrollToBadge)) {
        onCompleted();
        return;
    }
    // Recorded before the scroll starts, so a second call for the same level returns at once and a
    // rebuilt map opens there.
    lastLevel = level;
    GameLog::LogI(engine::Format("[Scroll] {0}. Scroll to {1} Level To Scroll:{2}",
                                 level < _strip->Count() ? 2 : 1, ScrollAnimTargetPos(level), level));
    // Not StartRoutine of the component, which would drop it, callback and all, if the tab were left.
    engine::StartRoutine(*this, IEScrollToTargetPos(duration, std::move(onCompleted), level));
}

engine::Routine JourneyMap::IEScrollToTargetPos(float duration, engine::Action onCompleted, int level) {
    // Holds its own copy of the callback, because the routine ends while the scroll is still
    // running.
    const auto finish = [this, onCompleted] {
        SetUpLevelHeads();
        onCompleted();
    };
    // Without a duration there is nothing to watch, so the jump does not wait for the tab.
    if (duration <= 0) {
        _strip->JumpTo(level - 1);
        finish();
        co_return;
    }
    // The scroll is meant to be seen, so it starts only once the Journey tab is on screen.
    co_await engine::WaitUntil([] { return HomeAccess::IsTabOnScreen(TabDefines::TabJourney); });
    _strip->ScrollTo(level - 1, duration).SetEase(engine::Ease::Linear).OnComplete(finish);
}

void JourneyMap::SetLastScrollPosition() {
    const int level = Defines::Ins().LastJourneyLevel;
    // Nothing is remembered yet, or the strip has no levels to return to.
    if (level == -1 || _state == State::AllEnded) return;
    _strip->JumpTo(level - 1);
    if (level >= _strip->Count()) return;
    GameLog::LogI(engine::Format("[Scroll] 2. Fix pos to last level:{0} last Pos: {1}", level,
                                 ScrollAnimTargetPos(level)));
}

void JourneyMap::RewindToStart() {
    _strip->JumpTo(0);
    // Forgets the place as well, or the next SetJourneyLevel would jump back to it.
    Defines::Ins().LastJourneyLevel = -1;
}

float JourneyMap::ScrollAnimTargetPos(int level) const {
    return _strip->TargetX(level - 1);
}

void JourneyMap::UpdateTimeRemainPos() {
    SetVisibleTimeRemain(UserProfileData::Ins().isUnlockJourney);
}

void JourneyMap::SetVisibleTimeRemain(bool visible) {
    // The marker stands at the level to play, so it needs an open, unfinished journey; every other
    // case hides it, even when the caller asks for it.
    if (visible && _state == State::Open && !UserProfileData::Ins().IsFinishCurrentJourney()) {
        _strip->PlaceMarker(LevelToPlay() - 1);
    } else {
        _strip->HideMarker();
    }
}

void JourneyMap::KillTimeRemain() {
    _strip->StopMarker();
}

void JourneyMap::UpdateNotice() {
    const int winsMissing =
        Kavrin::GameConfig::GetConditionToUnlockJourney() - UserProfileData::Ins().totalWinDaily;
    // More wins than required would give a negative count: 3 needed and 5 won shows 0, not -2.
    _txtNoticeContent->SetText(engine::TranslateCount("TXT_JOURNEY_NOTICE", std::max(winsMissing, 0)));
}

void JourneyMap::UpdateTexts() {
    UpdateNotice();
    const JourneyLevelData* journey = Journey::Ins().Current();
    // A locked journey already shows its title; the heading is empty only when all have ended or
    // there is no current journey.
    _txtTitle->SetText(journey && _state != State::AllEnded ? journey->GetTitle(false) : std::string());
}

void JourneyMap::HideBtnPlay() {
    _playButton->GetNode().SetActive(false);
}

void JourneyMap::PlayEndRibbon() {
    _journeyEndRibbon->toggleRibbon(true, 1);
}

void JourneyMap::TryDestroyEndRibbon() {
    _journeyEndRibbon->toggleRibbon(false, 0);
}

JourneyLevel* JourneyMap::GetJourneyNodeByLevel(int level) const {
    // Null when the strip has no such node or it is not a journey's, so callers that may step off
    // either end test the result.
    return dynamic_cast<JourneyLevel*>(_strip->At(level - 1));
}

bool JourneyMap::IsHasBadge() const {
    // Asks about the level to play, not the one just won.
    const JourneyLevel* node = GetJourneyNodeByLevel(LevelToPlay());
    return node && node->HasBadge();
}

const LevelData* JourneyMap::GetCurrentLevelData(int index) const {
    // Takes an index from 0, unlike GetJourneyNodeByLevel. The result is null for a missing node
    // and for one bound to no level.
    const LevelNode* node = _strip->At(index);
    return node ? node->Level() : nullptr;
}
