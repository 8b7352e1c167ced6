/*
 * Runs the Event page, which shows either the gate of a coming event or the level strip of a
 * running one. LoadLevels builds the strip as the player last saw it, and opening the page starts
 * a delayed catch-up to the level reached. A badge that lands takes its own path: it marks the won
 * level, then fills the next link or plays the ending. LastScrollLevelEventIndex outlives a
 * rebuild of the strip and holds the level last seen, while _currentLevel is the one the strip
 * shows now.
 */
#include "progression/events/event_scroll_view.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "core/log/game_log.h"
#include "core/utils/game_utils.h"
#include "data/config/special_event.h"
#include "data/content/special_event_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "game/flow/global_variables.h"
#include "progression/common/term_text.h"
#include "progression/events/coming_soon_event.h"
#include "progression/events/event_level_start.h"
#include "progression/events/special_event_manager.h"
#include "progression/events/special_level_object.h"
#include "progression/journey/badge_flight.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_scopes.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "progression/journey/map/journey_decor_gate.h"
#include "progression/journey/map/journey_end_ribbon.h"
#include "progression/journey/map/level_strip.h"
#include "screens/language/panel_change_language.h"

using Kavrin::EventDispatch;
using Kavrin::SpecialEventProfiler;
namespace tween = engine::tween;

REGISTER_COMPONENT(EventScrollView);

namespace {

constexpr float LINKS_SECONDS = 0.3f;

/// The level to play, or the one just won while its badge has not landed.
int ReachedLevel() {
    const bool badgeWaits = GlobalVariables::Instance().IsCollectEventBadge ||
                            JourneyController::Ins()->Flight().IsEventBadgeMoving();
    // If level 4 is next but the badge of level 3 is still on its way, this gives 3. The lower
    // bound keeps it at 0 before the first win.
    return std::max(0, SpecialEventProfiler::Ins().CurLevelPlaying - (badgeWaits ? 1 : 0));
}

/// The journey's timer stood still during the event's sequence.
void ResumeJourneyTimer() {
    SpecialEventManager& events = *SpecialEventManager::Ins();
    // While the event is ending, this check is left to DialogEventCompleted, which makes it when
    // its own ending is finished.
    if (!events.IsEndingEvent()) events.CheckCallShowDialogUnlockJourney();
    events.AfterEndDialog([] {
        const auto& profile = Kavrin::UserProfileData::Ins();
        if (profile.isUnlockJourney && profile.inProgress) JourneyController::Ins()->UpdateRemainingTime();
    });
}

}  // namespace

void EventScrollView::Describe(engine::Fields& fields) {
    fields("_strip", _strip)("_comingSoonEvent", _comingSoonEvent)("_endRibbon", _endRibbon);
    fields("_eventBackground", _eventBackground)("_txtTitle", _txtTitle);
    fields("_timeRemainingText", _timeRemainingText)("_btnPlay", _btnPlay)("_txtPlay", _txtPlay);
    fields("_finishedContent", _finishedContent);
}

void EventScrollView::OnCreate() {
    _btnPlay->OnClick.Connect(*this, PlayEvent);
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] { UpdateLanguage(); });
    EventDispatch::AddEvent(
        *this, [this] { FinishMoveBadgeToLevel(); }, Kavrin::EventDefines::FINISH_MOVE_BADGE_TO_LEVEL);
}

void EventScrollView::OnEnable() {
    UpdateLanguage();
    // This plays the progress made while the page was closed; LoadLevels alone does not animate
    // it.
    UpdateLevel();
}

void EventScrollView::SetState(EventState state, const SpecialEventData& content) {
    _eventState = state;
    // The content is held by pointer for later language changes, so it must stay alive while the
    // page uses it.
    _specialEventData = &content;
    const bool running = state == EventState::InProgress;
    _strip->GetNode().SetActive(running);
    _comingSoonEvent->GetNode().SetActive(!running);
    // There is nothing to play behind a closed gate or after the last level, so the button hides
    // in both cases.
    _btnPlay->GetNode().SetActive(running && !SpecialEventProfiler::Ins().IsPlayedAllLevel());
    if (content.Background) _eventBackground->SetPicture(content.Background);
    UpdateLanguage();
}

void EventScrollView::SetComingSoonEvent(const SpecialEventData& content, engine::TimeSpan timeLeft) {
    SetState(EventState::ComingSoon, content);
    _comingSoonEvent->Setup(content, timeLeft);
}

void EventScrollView::LoadLevels(const SpecialEventData& content) {
    SetState(EventState::InProgress, content);
    const JourneyLevelData& levels = content.JourneyLevelData.value();
    // The strip is built before its gate and nodes are used, and Count() below is that of the new
    // strip.
    _strip->Build(levels.LevelCount());
    _strip->Gate().SetPicture(levels.journeyAsset.gateDecorImage);
    _strip->Gate().SetupGate();
    for (int index = 0; index < _strip->Count(); ++index) GetLevelObject(index)->Setup(index, content);
    CheckUpdateGadsAds();

    const int lastSeen = GlobalVariables::Instance().LastScrollLevelEventIndex;
    // An index of -1 means that nothing was seen yet. With 2 seen and 4 reached, the strip starts
    // at 2 and leaves two links for the catch-up; with 6 seen and 3 reached, it starts at 3.
    ShowLevel(lastSeen == -1 ? ReachedLevel() : std::min(lastSeen, ReachedLevel()));
    ScrollToLevel(_currentLevel, 0);
    // On a page that is already open, OnEnable has passed, so the catch-up has to be started here.
    if (IsActiveAndEnabled()) UpdateLevel();
}

void EventScrollView::ShowLevel(int indexToPlay) {
    // Set before the marker is placed, which reads it to find its node.
    _currentLevel = indexToPlay;
    for (int index = 0; index < _strip->Count(); ++index) GetLevelObject(index)->UpdateState(indexToPlay);
    UpdateTimeRemainingPosition();
}

void EventScrollView::SetLevelCompleted(int index) {
    // GetLevelObject turns an index past the end into the last node, so this test keeps such an
    // index from repainting that node.
    if (_strip->At(index)) GetLevelObject(index)->UpdateState(SpecialEventProfiler::Ins().CurLevelPlaying);
}

engine::Tween EventScrollView::ScrollToLevel(int index, float duration) {
    if (duration > 0) return _strip->ScrollTo(index, duration);
    _strip->JumpTo(index);
    return {};
}

void EventScrollView::UpdateLevel() {
    if (_eventState != EventState::InProgress) return;
    // Only one catch-up waits at a time; a second call starts the one-second wait over.
    _catchUp.Kill();
    _catchUp = tween::Delay(*this, 1, [this] {
        const int toPlay = SpecialEventProfiler::Ins().CurLevelPlaying;
        const int lastSeen = std::exchange(GlobalVariables::Instance().LastScrollLevelEventIndex, toPlay);
        // The level counts as seen even while its badge is on the way. With 3 seen, 4 to play and
        // the badge waiting, ReachedLevel is 3, so this only redraws; FinishMoveBadgeToLevel fills
        // the link from 3 to 4 later.
        if (lastSeen != toPlay) FillToLevel(_currentLevel, ReachedLevel());
    });
}

void EventScrollView::FillToLevel(int start, int designated) {
    GameLog::LogI(engine::Format("[event] Scroll from level:{0} to level:{1}", start, designated));
    // The nodes are redrawn and _currentLevel moves even if no link is to be filled, so the early
    // return below still leaves the strip up to date.
    ShowLevel(designated);
    SpecialLevelObject* next = GetLevelObject(designated);
    if (!next || start >= designated) return;

    const engine::Sequence links(*this);
    for (int index = start; index < designated; ++index) {
        // The links share LINKS_SECONDS between them: going from 2 to 5 gives each of the three
        // 0.1 seconds. The early return above also rules out a division by zero.
        links.Append(
            GetLevelObject(index)->DOFillLine(LINKS_SECONDS / static_cast<float>(designated - start)));
    }
    tween::Delay(*this, 0.5f, [] { SoundManager::Instance().Play(SoundManager::SOUND_FILL_TO_NEXT_LEVEL); });
    // The node is emptied before the scroll and fills once the scroll has ended.
    next->SetCurrentFill(0);
    ScrollToLevel(designated, 1).OnComplete(engine::Guarded(*next, [next] { next->DOFillCurrent(); }));
}

void EventScrollView::MoveToCurrentLevel() {
    const int level = SpecialEventProfiler::Ins().CurLevelPlaying;
    ScrollToLevel(level, 0);
    // Only the last link is filled: from 4 to 5 for level 5. At level 0 both ends are 0, so the
    // strip is just redrawn.
    FillToLevel(std::max(0, level - 1), level);
    // Marking the level as seen also leaves a waiting catch-up with nothing to fill.
    GlobalVariables::Instance().LastScrollLevelEventIndex = level;
    UpdateLanguage();
}

void EventScrollView::FinishMoveBadgeToLevel() {
    if (!JourneyController::Ins()->Flight().IsEventBadge()) return;
    const auto& record = SpecialEventProfiler::Ins();
    // The record has already moved on to the next level, so the one just won lies one below.
    SetLevelCompleted(record.CurLevelPlaying - 1);
    if (record.IsPlayedAllLevel()) {
        // No link leads on from the last level. PlayEnding makes the end check and resumes the
        // timer itself, later, hence the return.
        PlayEnding();
        return;
    }
    FillToLevel(record.CurLevelPlaying - 1, record.CurLevelPlaying);
    CheckShowEndEvent();
    ResumeJourneyTimer();
}

void EventScrollView::PlayEnding() {
    ShowRibbon();
    tween::Delay(*this, 2, [] { EventDispatch::RaiseEvent(JourneyScopes::OPEN_AWARDS); });
    // Half a second after the awards open. The end check comes before ResumeJourneyTimer, which
    // asks whether the event is ending.
    tween::Delay(*this, 2.5f, [] {
        CheckShowEndEvent();
        SpecialEventManager::Ins()->CheckEvent(false);
        ResumeJourneyTimer();
    });
}

void EventScrollView::ShowRibbon() {
    _endRibbon->toggleRibbon(true, 0);
}

void EventScrollView::ShowFinishedContents() {
    if (engine::Node* view = _finishedContent.Instantiate(&GetNode())) {
        // One place after the backdrop, so that the page's other nodes still come after the new
        // view.
        view->SetSiblingIndex(_eventBackground->GetNode().SiblingIndex() + 1);
    }
}

bool EventScrollView::CheckShowEndEvent() {
    return SpecialEventManager::Ins()->CheckEndEvent(
        true, [] { JourneyController::Ins()->topHolderController->ForceShowTabJourney(); });
}

void EventScrollView::UpdateLanguage() {
    // The page can be enabled, or the language changed, before any event has been set.
    if (!_specialEventData) return;
    _txtTitle->SetText(_specialEventData->GetTitle());
    // The record counts from 0 and the button from 1: a stored 4 reads as level 5.
    _txtPlay->SetText(PlayLevelText(SpecialEventProfiler::Ins().CurLevelPlaying + 1));
    UpdateTimeRemainValue();
}

void EventScrollView::UpdateTimeRemainingPosition() {
    UpdateTimeRemainValue();
    // The marker goes once all levels are played, as no level is left to place it under.
    SetVisibleTimeRemain(!SpecialEventProfiler::Ins().IsPlayedAllLevel());
}

void EventScrollView::SetVisibleTimeRemain(bool visible) {
    if (visible) {
        _strip->PlaceMarker(_currentLevel);
    } else {
        _strip->HideMarker();
    }
}

void EventScrollView::UpdateTimeRemainValue() {
    const engine::TimeSpan left = SpecialEventManager::GetSpecialEvent().GetTimeRemain();
    // Zero or less is shown as the TXT_TIME_UNLIMITED term, never as a count.
    _timeRemainingText->SetText(left.ticks > 0 ? GameUtils::ConvertToDayHours(left)
                                               : engine::Translate("TXT_TIME_UNLIMITED"));
}

void EventScrollView::ShowTimeLeft() {
    if (_eventState == EventState::InProgress) {
        UpdateTimeRemainValue();
    } else if (const auto timeLeft = SpecialEventManager::IsInComingSoon()) {
        // Before any event is set the state is None, and the gate's text is left alone.
        if (_eventState == EventState::ComingSoon) _comingSoonEvent->ShowTimeLeft(*timeLeft);
    }
}

void EventScrollView::CheckUpdateGadsAds() {
    for (int index = 0; index < _strip->Count(); ++index) {
        GetLevelObject(index)->UpdateAdSlot(SpecialEventProfiler::Ins().CurLevelPlaying);
    }
}

const LevelData* EventScrollView::GetLevelData(int index) const {
    const LevelNode* node = _strip->At(index);
    return node ? node->Level() : nullptr;
}

const LevelData* EventScrollView::GetCurLevelData() const {
    return GetLevelData(SpecialEventProfiler::Ins().CurLevelPlaying);
}

SpecialLevelObject* EventScrollView::GetLevelObject(int index) const {
    // With 10 nodes, index 10 gives node 9; with none, At receives -1. The loops over the strip
    // use the result unchecked, so each of its nodes must be a SpecialLevelObject.
    return dynamic_cast<SpecialLevelObject*>(_strip->At(std::min(index, _strip->Count() - 1)));
}
