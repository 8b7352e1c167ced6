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

const SpecialEventData* EventOf(const AwardsInfo& award) {
    if (award.SpecialEventId.empty()) return nullptr;
    return Kavrin::GameDefinesData::Ins().GetSpecialEventData(award.SpecialEventId);
}

const JourneyLevelData* JourneyOf(const AwardsInfo& award) {
    return award.SpecialEventId.empty() ? Journey::Ins().GetJourneyLevelData(award.journeyIndex) : nullptr;
}

int DivideRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

}  // namespace

std::vector<int> BadgeGroup::RowCounts(int badges) {
    if (badges <= 0) return {};
    const int rows = DivideRoundingUp(badges, MAX_NUMBER_OF_BADGE_IN_ROW);
    const int perRow = DivideRoundingUp(badges, rows);
    std::vector<int> counts(rows - 1, perRow);
    counts.push_back(badges - perRow * (rows - 1));
    return counts;
}

bool BadgeGroup::HasContent(const AwardsInfo& award) {
    return EventOf(award) || JourneyOf(award);
}

void BadgeGroup::Describe(engine::Fields& fields) {
    fields("txtJourneyName", _txtJourneyName)("_imgTagEvent", _imgTagEvent)("_imgAwardHolder",
                                                                            _imgAwardHolder);
    fields("_rows", _rows)("_badgePrefab", _badgePrefab)("_pitch", _pitch);
}

void BadgeGroup::Setup(const AwardsInfo& award) {
    _awardsInfo = award;
    _imgTagEvent->SetActive(!award.SpecialEventId.empty());
    if (const SpecialEventData* event = EventOf(award)) {
        _imgAwardHolder->SetPicture(event->AwardHolder);
        _txtJourneyName->SetColor(engine::Color::White());
        UpdateBadge(event->BadgeSet.sprBadgeEmpty, award.numberOfBadges);
    } else if (const JourneyLevelData* journey = JourneyOf(award)) {
        UpdateBadge(journey->journeyAsset.sprBadgeEmpty, award.numberOfBadges);
    }
    UpdateLanguage();
    Kavrin::EventDispatch::AddEvent(
        *this, [this] { UpdateLanguage(); }, Kavrin::EventDefines::UPDATE_LANGUAGE);
}

void BadgeGroup::UpdateLanguage() {
    if (const SpecialEventData* event = EventOf(_awardsInfo)) _txtJourneyName->SetText(event->GetTitle());
    if (const JourneyLevelData* journey = JourneyOf(_awardsInfo))
        _txtJourneyName->SetText(journey->GetTitle(false));
}

void BadgeGroup::UpdateBadge(const std::vector<engine::Picture>& pictures, int numberOfBadges) {
    const std::vector<int> counts = RowCounts(std::min(static_cast<int>(pictures.size()), numberOfBadges));
    for (size_t row = 0; row < counts.size(); ++row) {
        for (int column = 0; column < counts[row]; ++column) {
            auto* badge = _badgePrefab.Instantiate<engine::Image>(_rows.Get());
            if (!badge) return;
            const engine::Vec2 cell(column - (counts[row] - 1) / 2.0, -static_cast<double>(row));
            badge->GetNode().SetAnchoredPosition(cell * _pitch);
            badge->SetPicture(pictures[_badges.size()]);
            _badges.emplace_back(badge);
        }
        if (row > 0) GetNode().SetSizeDelta(GetNode().SizeDelta() + engine::Vec2(0, _pitch.y));
    }
}

void BadgeGroup::PlayAnimShiningBadge() {
    float delay = 0;
    for (const auto& badge : _badges) {
        ImageEffects::Shine(*badge, SHINE_SECONDS).SetDelay(delay);
        delay += SHINE_STAGGER;
    }
}
