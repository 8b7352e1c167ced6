/*
 * Moves the tab's pages with SlidePage, each method giving a page its side and its duration; 0
 * seconds serves to put a page in place without a slide. The two award pages share one place, so
 * bringing in one hides the other. The event page also carries an InTransition flag, which is set
 * while it slides in and dropped when it arrives or leaves.
 */
#include "progression/journey/journey_pages.h"

#include "engine/layout/binding.h"
#include "progression/common/page_slide.h"
#include "progression/events/event_scroll_view.h"

REGISTER_COMPONENT(JourneyPages);

namespace {

constexpr float LOCKED_PANEL_SECONDS = 0.45f;

// Hides the other page at once, then slides this one to the centre from where it stands; a page
// that is already active is not sent to the right first.
void SlideInPlaceOf(engine::Node& page, engine::Node& other, float seconds) {
    other.SetActive(false);
    // It is built when first activated, which is when it first comes in.
    if (!page.IsActive()) SlidePage(page, PageSide::Right, 0);
    page.SetActive(true);
    SlidePage(page, PageSide::Center, seconds);
}

}  // namespace

void JourneyPages::Describe(engine::Fields& fields) {
    fields("panelMap", _panelMap)("groupBadge", _groupBadge);
    fields("awardLockedTab", _awardLockedTab)("_specialEventTab", _specialEventTab);
}

void JourneyPages::MoveMapToLeft() {
    SlidePage(*_panelMap, PageSide::Left, SLIDE_SECONDS);
}

void JourneyPages::MoveMapToRight(float duration) {
    SlidePage(*_panelMap, PageSide::Right, duration);
}

void JourneyPages::MoveMapToCenter(bool fromLeft, float duration) {
    SlidePage(*_panelMap, fromLeft ? PageSide::Left : PageSide::Right, 0);
    SlidePage(*_panelMap, PageSide::Center, duration);
}

void JourneyPages::MoveAwardToCenter() {
    SlideInPlaceOf(*_groupBadge, *_awardLockedTab, SLIDE_SECONDS);
}

void JourneyPages::MoveAwardToRight(float duration) {
    SlidePage(*_groupBadge, PageSide::Right, duration);
}

void JourneyPages::MoveAwardLockToCenter() {
    SlideInPlaceOf(*_awardLockedTab, *_groupBadge, LOCKED_PANEL_SECONDS);
}

void JourneyPages::MoveAwardLockToRight(float duration) {
    SlidePage(*_awardLockedTab, PageSide::Right, duration);
}

void JourneyPages::MoveEventToCenter(float duration) {
    EventScrollView& page = *_specialEventTab;
    const auto arrive = [&page] {
        page.InTransition = false;
        page.SetupInAppAdsDelegate();
    };
    page.InTransition = true;
    // Parked on its side before it is activated, so that it does not flash up where it last stood.
    SlidePage(page.GetNode(), PageSide::Left, 0);
    page.GetNode().SetActive(true);
    const engine::Tween slide = SlidePage(page.GetNode(), PageSide::Center, duration);
    if (duration > 0) {
        slide.OnComplete(arrive);
    } else {
        arrive();
    }
}

void JourneyPages::MoveEventToLeft(float duration) {
    // Cleared here too, since a slide in that was cut short may not have reached its own arrival.
    _specialEventTab->InTransition = false;
    SlidePage(_specialEventTab->GetNode(), PageSide::Left, duration);
}
