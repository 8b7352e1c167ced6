/*
 * Files the player's awards by quarter and shows one quarter at a time. ShowTodaysQuarter gathers
 * the quarters and picks the first to show; the arrows then move through that sorted set by way of
 * Setup, which sets the arrows and has DisplayByQuarter rebuild the list. The set grows only in
 * ShowTodaysQuarter, so a quarter won later is reached only after another call of it.
 */
#include "progression/journey/awards/journey_awards.h"

#include "core/audio/sound_manager.h"
#include "core/time/time_utils.h"
#include "data/content/language_defines.h"
#include "data/records/user_profile_data.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "progression/common/term_text.h"
#include "progression/journey/awards/badge_group.h"
#include "screens/language/panel_change_language.h"

using Kavrin::UserProfileData;

REGISTER_COMPONENT(JourneyAwards);

namespace {

constexpr std::array ENGLISH_QUARTERS{"JAN - MAR", "APR - JUN", "JUL - SEP", "OCT - DEC"};

}  // namespace

void JourneyAwards::Describe(engine::Fields& fields) {
    fields("_btnPreviousQuarter", _btnPreviousQuarter)("_btnNextQuarter", _btnNextQuarter);
    fields("_txtQuarterDisplay", _txtQuarterDisplay)("_scrollView", _scrollView);
    fields("_objPrefabBadgeGroup", _objPrefabBadgeGroup);
}

void JourneyAwards::OnCreate() {
    _btnNextQuarter->OnClick.Connect(*this, [this] { OnClick_NextQuarter(); });
    _btnPreviousQuarter->OnClick.Connect(*this, [this] { OnClick_PrevQuarter(); });

    // Without awards no quarter has been set up, so there is no title to keep in the player's
    // language.
    if (!ShowTodaysQuarter()) return;
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] { UpdateTitle(); });
}

bool JourneyAwards::ShowTodaysQuarter() {
    const auto& awards = UserProfileData::Ins().awardsInfo;
    if (!awards || awards->empty()) return false;
    // The set drops repeats and sorts by year, then number, which the arrows rely on.
    for (const AwardsInfo& award : *awards) _quarters.insert(Quarter::Of(award.acquiredTime));
    const Quarter today = Quarter::Of(Kavrin::TimeUtils::GetCurrentTime());
    // Either choice is in the set: today's was just found there, and the last award's was inserted
    // by the loop.
    Setup(_quarters.contains(today) ? today : Quarter::Of(awards->back().acquiredTime));
    return true;
}

void JourneyAwards::Setup(Quarter quarter) {
    // With awards in Q4 of one year and Q2 of the next, the later quarter has a way back but none
    // forward; the empty Q1 between them is skipped.
    _btnPreviousQuarter->GetNode().SetActive(_quarters.lower_bound(quarter) != _quarters.begin());
    _btnNextQuarter->GetNode().SetActive(_quarters.upper_bound(quarter) != _quarters.end());
    DisplayByQuarter(quarter);
}

void JourneyAwards::DisplayByQuarter(Quarter quarter) {
    // Set before UpdateTitle, which reads it.
    _shown = quarter;
    UpdateTitle();
    for (const auto& group : std::exchange(_badgeGroups, {})) {
        // Hidden at once, so the old groups cannot show beside the new ones even if destruction
        // takes effect later.
        group->GetNode().SetActive(false);
        group->GetNode().Destroy();
    }
    for (const AwardsInfo& award :
         UserProfileData::Ins().GetAwardsInfoByQuarter(quarter.number, quarter.year)) {
        if (!BadgeGroup::HasContent(award)) continue;
        auto* group = _objPrefabBadgeGroup.Instantiate<BadgeGroup>(&_scrollView->Content());
        if (!group) return;
        // Putting each group in front turns the order round on the page: awards A, B, C read C, B,
        // A from the top, while the vector keeps A, B, C.
        group->GetNode().SetAsFirstSibling();
        group->Setup(award);
        _badgeGroups.emplace_back(group);
    }
    ScrollToTop();
}

void JourneyAwards::UpdateTitle() {
    const bool english = UserProfileData::Ins().Language == LanguageDefines::LANG_EN;
    // Quarters count from 1 and the array from 0; at() throws for a number outside 1 to 4.
    _txtQuarterDisplay->SetText(
        english ? engine::Format("{0} {1}", ENGLISH_QUARTERS.at(_shown.number - 1), _shown.year)
                : FormatTerm("TXT_QUARTER_X_YEAR_Y", _shown.number, _shown.year));
}

void JourneyAwards::OnClick_NextQuarter() {
    SoundManager::Instance().PlaySoundClick(true);
    if (const auto next = _quarters.upper_bound(_shown); next != _quarters.end()) Setup(*next);
}

void JourneyAwards::OnClick_PrevQuarter() {
    SoundManager::Instance().PlaySoundClick(true);
    if (const auto shown = _quarters.lower_bound(_shown); shown != _quarters.begin()) {
        // The lower bound is the shown quarter itself or the first after it, so the one before it
        // is the nearest earlier.
        Setup(*std::prev(shown));
    }
}

void JourneyAwards::PlayAnimShining() {
    // The last group in the vector is the one at the top of the page.
    if (!_badgeGroups.empty()) _badgeGroups.back()->PlayAnimShiningBadge();
}

void JourneyAwards::ScrollToTop() {
    _scrollView->StopMovement();
    _scrollView->Content().SetAnchoredPosition({0, 0});
}
