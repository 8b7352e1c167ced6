/*
 * Lays out one year of trophies in rows. GetTrophyStackInYear picks the months, and SetupTrophy
 * matches them by place to the Trophy children and hides those left over. Rows are switched
 * separately, so the caller derives their count from the same list.
 */
#include "progression/daily/trophies/trophy_view.h"

#include "core/time/time_utils.h"
#include "data/records/daily_challenge_save.h"
#include "engine/layout/binding.h"
#include "progression/daily/trophies/trophy.h"

REGISTER_COMPONENT(TrophyView);

std::vector<int> TrophyView::GetTrophyStackInYear(int year) {
    const engine::DateTime today = Kavrin::TimeUtils::GetCurrentTime();
    const engine::DateTime start = Kavrin::TimeUtils::GetReleaseTime();
    const int first = year == start.Year() ? start.Month() : 1;
    std::vector<int> months;
    // A release in October gives 12, 11, 10 for that year once it is past; the present year starts
    // from today's month instead of 12.
    for (int month = year >= today.Year() ? today.Month() : 12; month >= first; --month) {
        months.push_back(month);
    }
    return months;
}

void TrophyView::Describe(engine::Fields& fields) {
    fields("quarterHolder", _quarterHolder);
}

std::vector<Trophy*> TrophyView::Trophies() const {
    return GetNode().GetAllInChildren<Trophy>(engine::Search::All);
}

void TrophyView::SetupTrophy(const std::vector<int>& months, int year) {
    EnableTrophy(static_cast<int>(months.size()));
    const std::vector<Trophy*> trophies = Trophies();
    for (size_t place = 0; place < std::min(months.size(), trophies.size()); ++place) {
        const auto& record = DailyChallengeSave::Ins().GetOrCreateMonthYearChallenge(year, months[place]);
        trophies[place]->SwitchToMonth(months[place], year, record.GetDaysCompletedChallenge());
    }
}

void TrophyView::EnableTrophy(int count) {
    // The count is compared before it drops: with 2, the trophies see 2, 1, 0, so the first two
    // show.
    for (const Trophy* trophy : Trophies()) trophy->GetNode().SetActive(count-- > 0);
}

void TrophyView::EnableTrophyHolder(int count) {
    for (const auto& row : _quarterHolder) row->SetActive(count-- > 0);
}

void TrophyView::GetBackPool() {
    // If the pool is already gone, the view simply stays as it is.
    if (const auto pool = _pool.lock()) pool->GetBack(*this);
}

void TrophyView::Release() {
    GetNode().SetActive(false);
}
