/*
 * Builds one award's entry: Setup chooses between journey and event, the chosen branch finds the
 * content and title, and UpdateBadge lays out the badges by the rows that RowCounts gives. The
 * content pointer that was set then decides which title a change of language writes anew. A group
 * is meant to be set up once, as its badges are only ever added.
 */
#include "progression/journey/awards/badge_group.h"

#include "core/events/event_dispatch.h"
#include "data/content/game_defines_data.h"
#include "data/content/journey.h"
#include "data/content/special_event_data.h"
#include "engine/layout/binding.h"
#include "progression/common/image_effects.h"

REGISTER_COMPONENT(BadgeGroup);

namespace {

constexpr float SHINE_SECONDS = 0.7f;
constexpr float SHINE_STAGGER = 0.1f;

int DivideRoundingUp(int dividend, int divisor) {
    // Holds for a dividend from 0 and a positive divisor: 7 badges in rows of 6 give 12 / 6 = 2
    // rows.
    return (dividend + divisor - 1) / divisor;
}

}  // namespace

std::vector<int> BadgeGroup::RowCounts(int badges) {
    // No badges would mean 0 rows, and the division by rows below would fail.
    if (badges <= 0) return {};
    const int rows = DivideRoundingUp(badges, MAX_NUMBER_OF_BADGE_IN_ROW);
    // Spreads the badges over the rows and leaves the shortfall to the last: 13 need 3 rows, which
    // hold 5, 5 and 3 rather than 6, 6 and 1.
    const int perRow = DivideRoundingUp(badges, rows);
    std::vector<int> counts(rows - 1, perRow);
    counts.push_back(badges - perRow * (rows - 1));
    return counts;
}

bool BadgeGroup::HasContent(const AwardsInfo& award) {
    // An empty event id marks the award of a journey, which is then found by its index.
    if (award.EventId().empty()) {
        return Journey::Ins().GetJourneyLevelData(award.journeyIndex) != nullptr;
    }
    return Kavrin::GameDefinesData::Ins().GetSpecialEventData(award.EventId()) != nullptr;
}

void BadgeGroup::Describe(engine::Fields& fields) {
    fields("txtJourneyName", _txtJourneyName)("_imgTagEvent", _imgTagEvent);
    fields("_imgAwardHolder", _imgAwardHolder)("_rows", _rows)("_badgePrefab", _badgePrefab)("_pitch",
                                                                                             _pitch);
}

void BadgeGroup::Setup(const AwardsInfo& award) {
    const bool isEvent = !award.EventId().empty();
    _imgTagEvent->SetActive(isEvent);
    if (isEvent) {
        SetupEvent(award.EventId(), award.numberOfBadges);
    } else {
        SetupJourney(award.journeyIndex, award.numberOfBadges);
    }
    // Connected even if the content was not found; UpdateLanguage then finds both pointers null
    // and does nothing.
    Kavrin::EventDispatch::AddEvent(
        *this, [this] { UpdateLanguage(); }, Kavrin::EventDefines::UPDATE_LANGUAGE);
}

void BadgeGroup::SetupJourney(int journeyIndex, int numberOfBadges) {
    _journeyLevelData = Journey::Ins().GetJourneyLevelData(journeyIndex);
    if (!_journeyLevelData) return;
    UpdateLanguage();
    UpdateBadge(_journeyLevelData->journeyAsset.sprBadgeEmpty, numberOfBadges);
}

void BadgeGroup::SetupEvent(std::string_view eventId, int numberOfBadges) {
    _specialEventData = Kavrin::GameDefinesData::Ins().GetSpecialEventData(eventId);
    if (!_specialEventData) return;
    _imgAwardHolder->SetPicture(_specialEventData->AwardHolder);
    _txtJourneyName->SetColor(engine::Color::White());
    UpdateLanguage();
    UpdateBadge(_specialEventData->BadgeSet.sprBadgeEmpty, numberOfBadges);
}

void BadgeGroup::UpdateLanguage() {
    if (_specialEventData) _txtJourneyName->SetText(_specialEventData->GetTitle());
    if (_journeyLevelData) _txtJourneyName->SetText(_journeyLevelData->GetTitle(false));
}

void BadgeGroup::UpdateBadge(const std::vector<engine::Picture>& pictures, int numberOfBadges) {
    // The smaller number wins, so a record with more badges than the content has pictures cannot
    // index past their end.
    const std::vector<int> counts = RowCounts(std::min(static_cast<int>(pictures.size()), numberOfBadges));
    for (size_t row = 0; row < counts.size(); ++row) {
        for (int column = 0; column < counts[row]; ++column) {
            auto* badge = _badgePrefab.Instantiate<engine::Image>(_rows.Get());
            if (!badge) return;
            // Centres each row on its own count: 5 badges stand at -2 to 2, 4 at -1.5 to 1.5.
            // Dividing by 2.0 keeps that half.
            const engine::Vec2 cell(column - (counts[row] - 1) / 2.0, -static_cast<double>(row));
            badge->GetNode().SetAnchoredPosition(cell * _pitch);
            // The number of badges made so far runs on across the rows and so serves as the
            // picture's index.
            badge->SetPicture(pictures[_badges.size()]);
            _badges.emplace_back(badge);
        }
        // The first row is already part of the group's height; each further one adds a pitch.
        if (row > 0) GetNode().SetSizeDelta(GetNode().SizeDelta() + engine::Vec2(0, _pitch.y));
    }
}

void BadgeGroup::PlayAnimShiningBadge() {
    float delay = 0;
    for (const auto& badge : _badges) {
        // Each badge starts 0.1 s after the one before it, so the shine overlaps along the rows.
        ImageEffects::Shine(*badge, SHINE_SECONDS).SetDelay(delay);
        delay += SHINE_STAGGER;
    }
}
