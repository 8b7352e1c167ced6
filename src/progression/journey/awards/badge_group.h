#pragma once

#include <string_view>
#include <vector>

#include "data/types/awards_info.h"
#include "engine/draw/image.h"
#include "engine/layout/prefab.h"
#include "engine/ui/label.h"

struct JourneyLevelData;
struct SpecialEventData;

/// One award on the Awards page: the title of its journey or event, and its badges in rows.
class BadgeGroup : public engine::Component {
public:
    static constexpr int MAX_NUMBER_OF_BADGE_IN_ROW = 6;

    /// How many badges each row holds: as few rows as will do, evenly filled.
    static std::vector<int> RowCounts(int badges);
    /// False for an award whose journey or event is not in the game any more.
    static bool HasContent(const AwardsInfo& award);

    void Setup(const AwardsInfo& award);
    void SetupJourney(int journeyIndex, int numberOfBadges);
    void SetupEvent(std::string_view eventId, int numberOfBadges);
    void PlayAnimShiningBadge();

    void Describe(engine::Fields& fields) override;

private:
    void UpdateLanguage();
    void UpdateBadge(const std::vector<engine::Picture>& pictures, int numberOfBadges);

    engine::Handle<engine::Label> _txtJourneyName;
    engine::Handle<engine::Node> _imgTagEvent;
    engine::Handle<engine::Image> _imgAwardHolder;
    /// At the middle of the first row.
    engine::Handle<engine::Node> _rows;
    engine::Prefab _badgePrefab;
    engine::Vec2 _pitch{0};

    /// One of the two is set.
    const JourneyLevelData* _journeyLevelData = nullptr;
    const SpecialEventData* _specialEventData = nullptr;
    std::vector<engine::Handle<engine::Image>> _badges;
};
