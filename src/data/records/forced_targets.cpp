/*
 * Turns the win rule text of a designed level into the score or gem amounts that replace a journey
 * level's own targets; a default result, with score 0 and no gems, forces nothing.
 */
#include "data/records/forced_targets.h"

#include "core/time/time_utils.h"
#include "data/content/game_defines_data.h"
#include "data/text_values.h"

namespace Kavrin {

ForcedTargets ForcedTargets::FromRule(std::string_view ruleWin, GameMode mode) {
    // In Gem mode a lone number is one gem amount, so "20" gives the list {20} there and a score
    // of 20 in other modes.
    if (const auto score = ParseInt(ruleWin); score && mode != GameMode::Gem) return {.score = *score};
    std::vector<int> gems;
    for (const std::string_view piece : SplitTrimmed(ruleWin, '|')) {
        const auto amount = ParseInt(piece);
        // One unreadable piece drops the amounts already read, so a list is never forced in part.
        if (!amount) return {};
        gems.push_back(*amount);
    }
    return {.gems = std::move(gems)};
}

ForcedTargets ForcedTargets::OfNextJourneyLevel(GameMode mode) {
    const auto& defines = GameDefinesData::Ins();
    if (!defines.IsUsingLevelManual(GamePlay::Journey, TimeUtils::GetCurrentTime())) return {};
    const LevelDesign* design = defines.GetLevelDesign(mode);
    return design ? FromRule(design->RuleWin, mode) : ForcedTargets();
}

}  // namespace Kavrin
