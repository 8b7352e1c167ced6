/*
 * Chooses which home cards show and fits the strip to their number. SetUpCards refreshes both
 * timed cards and then calls UpdateVisibility, which switches them on or off, rescales the strip
 * and evens out the titles. A card that becomes active also refreshes itself, so the explicit
 * refresh matters for cards that were active already.
 */
#include "screens/cards/feature_panel.h"

#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "progression/events/special_event_manager.h"
#include "screens/cards/daily_panel.h"
#include "screens/cards/event_panel.h"
#include "screens/language/panel_change_language.h"

REGISTER_COMPONENT(FeaturePanel);

namespace {
constexpr float TITLE_SYNC_DELAY = 0.1f;
}

void FeaturePanel::Describe(engine::Fields& fields) {
    fields("_dailyPanel", _dailyPanel)("_eventPanel", _eventPanel)("_journeyPanel", _journeyPanel);
    fields("_scrollRect", _scrollRect)("emptyObjects", _emptyObjects);
}

void FeaturePanel::OnCreate() {
    // The sizes are matched 0.1 s after the change, not at once, when the titles may still hold
    // the old language's text.
    PanelChangeLanguage::OnChangeLanguage().Connect(
        *this, [this] { engine::tween::Delay(*this, TITLE_SYNC_DELAY, [this] { SyncTitleSizes(); }); });
}

void FeaturePanel::UpdateVisibility() {
    const auto& profile = Kavrin::UserProfileData::Ins();
    const bool journey = profile.isUnlockJourney && !profile.allJourneysCompleted;
    const bool event = Kavrin::SpecialEventProfiler::Ins().IsEventAvailable() &&
                       !SpecialEventManager::IsStartedEventToCome();
    _journeyPanel->GetNode().SetActive(journey);
    _eventPanel->GetNode().SetActive(event);
    // The daily card always counts, so the number stays between 1 and 3, as UpdateContentScale
    // needs. A journey without an event gives 2.
    UpdateContentScale(1 + size_t{journey} + size_t{event});
    SyncTitleSizes();
}

void FeaturePanel::SetUpCards() {
    _journeyPanel->UpdateJourney();
    _eventPanel->UpdateEvent();
    UpdateVisibility();
}

void FeaturePanel::ShowTimesLeft() {
    _journeyPanel->UpdateTimer();
    _eventPanel->UpdateTimer();
}

void FeaturePanel::UpdateContentScale(size_t cards) {
    // Indexed by cards - 1: one card gives scale 1, two give 0.9, and three give 0.85 and are the
    // only case that scrolls. Zero cards would wrap round and make at() throw.
    constexpr std::array SCALES{SINGLE_CONTENT_SCALE, DOUBLE_CONTENT_SCALE, TRIPLE_CONTENT_SCALE};
    const bool scrolls = cards == SCALES.size();
    for (const auto& spacer : _emptyObjects) spacer->SetActive(scrolls);

    engine::Node& strip = _scrollRect->Content();
    strip.SetLocalScale(SCALES.at(cards - 1));
    // Follows the spacers, which change what there is to arrange, and precedes the width check
    // below.
    strip.GetOrAdd<engine::LayoutGroup>().Arrange();
    strip.SetAnchoredPosition({0, 0});
    _scrollRect->StopMovement();
    _scrollRect->SetEnabled(scrolls);
    if (scrolls && strip.WorldRect().Width() > GetNode().WorldRect().Width())
        _scrollRect->SetNormalizedPosition({0, 0});
}

void FeaturePanel::SyncTitleSizes() {
    const float size = _dailyPanel->txtTitle->FittedFontSize();
    _journeyPanel->txtTitle->SetFontSize(size);
    _eventPanel->txtTitle->SetFontSize(size);
    engine::LogInfo(engine::Format("Card titles: daily {0}, journey {0}, event {0}", size));
}
