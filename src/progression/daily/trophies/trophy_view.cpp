#include "progression/daily/trophies/trophy_view.h"

#include "core/time/time_utils.h"
#include "data/content/calendar_ref.h"
#include "engine/layout/binding.h"
#include "progression/daily/trophies/trophy.h"

REGISTER_COMPONENT(TrophyView);

std::vector<int> TrophyView::GetTrophyStackInYear(int year) {
    const engine::DateTime today = Kavrin::TimeUtils::GetCurrentTime();
    const engine::DateTime start = CalendarRef::Ins().dateStartDailyChallenge;
    const int first = year == start.Year() ? start.Month() : 1;
    std::vector<int> months;
    for (int month = year >= today.Year() ? today.Month() : 12; month >= first; --month)
        months.push_back(month);
    return months;
}

void TrophyView::SetupTrophy(int year) {
    const std::vector<int> months = GetTrophyStackInYear(year);
    const std::vector<Trophy*> trophies = GetNode().GetAllInChildren<Trophy>(engine::Search::All);
    for (size_t place = 0; place < trophies.size(); ++place) {
        trophies[place]->GetNode().SetActive(place < months.size());
        if (place < months.size()) trophies[place]->SwitchToMonth(months[place], year);
    }
    GetNode().SetActive(true);
}

void TrophyView::GetBackPool() {
    if (const auto pool = _pool.lock()) pool->GetBack(*this);
}

void TrophyView::Release() {
    GetNode().SetActive(false);
}
