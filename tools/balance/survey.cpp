#include "balance/survey.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "data/config/game_config.h"
#include "data/config/remote_values.h"
#include "data/content/game_defines_data.h"
#include "data/content/journey.h"

namespace balance {
namespace {

using Kavrin::GameConfig;
using Kavrin::GameDefinesData;

constexpr int VETERAN_STAGE = 99;

Challenge ChallengeOf(const LevelData& level) {
    return {.mode = level.Mode,
            .subMode = level.SubGameMode,
            .targetScore = level.Mode == GameMode::Block ? level.targetBlockScore : level.targetScore,
            .gems = level.gemAmount};
}

// A design brings its own goal.
Challenge OnDesign(Challenge challenge, const LevelDesign& design) {
    std::vector<int> amounts;
    std::istringstream rule(design.RuleWin);
    for (std::string amount; std::getline(rule, amount, '|');) amounts.push_back(std::stoi(amount));
    if (challenge.mode == GameMode::Gem) {
        challenge.gems = amounts;
    } else {
        challenge.targetScore = amounts.at(0);
    }
    challenge.design = &design;
    return challenge;
}

const LevelDesignCollection& DesignsOf(GameMode mode) {
    const auto& defines = GameDefinesData::Ins();
    if (mode == GameMode::Gem) return defines.JourneyGemCollection;
    return mode == GameMode::Block ? defines.JourneyBlockCollection : defines.JourneyScoreCollection;
}

std::string GoalOf(const Challenge& challenge) {
    if (challenge.mode == GameMode::Gem) return fmt::format("gems {}", fmt::join(challenge.gems, " + "));
    if (challenge.mode == GameMode::Block) return fmt::format("blocks {}", challenge.targetScore);
    return fmt::format("{} {}", challenge.subMode == SubGameMode::Ice ? "ice" : "score",
                       challenge.targetScore);
}

}  // namespace

Conditions ConfiguredConditions() {
    const auto deal = [](int stage) {
        const auto& numbers = GameConfig::GetNumbersPerStage("NumbersPerStageJourney");
        return DealSettings{.stage = stage,
                            .highestStage = VETERAN_STAGE,
                            .numbers = numbers.GetNumberTile(VETERAN_STAGE, stage),
                            .readyPairs = GameConfig::GetPairOnStage(stage, VETERAN_STAGE),
                            .woodBlocks = GameConfig::GetBlocksOnStage(stage)};
    };
    return {.addsPerStage = GameConfig::GetNumOfPlus(), .deal = deal};
}

std::vector<StripResult> Survey(int seeds) {
    std::vector<StripResult> strips;
    Conditions conditions = ConfiguredConditions();
    std::map<GameMode, int> levelsWon;
    for (const JourneyLevelData& journey : Journey::Ins().journeyLevelData) {
        StripResult& strip = strips.emplace_back(journey.GetTitleForTracking());
        for (const LevelData& level : journey.levelDatas) {
            const Challenge challenge = ChallengeOf(level);
            const LevelDesign& design = *DesignsOf(level.Mode).GetLevelDesign(levelsWon[level.Mode]++);
            strip.levels.push_back({GoalOf(challenge), WinRate(challenge, conditions, seeds),
                                    WinRate(OnDesign(challenge, design), conditions, seeds)});
        }
    }

    // Events deal the plain number of digits at every stage, and no designs.
    conditions.deal = [journeyDeal = conditions.deal](int stage) {
        DealSettings deal = journeyDeal(stage);
        deal.numbers = DealSettings().numbers;
        return deal;
    };
    for (const SpecialEventData& event : GameDefinesData::Ins()._specialEventAssets.ListSpecialEventData) {
        StripResult& strip = strips.emplace_back(event.EventID);
        for (const LevelData& level : event.JourneyLevelData.value().levelDatas) {
            const Challenge challenge = ChallengeOf(level);
            strip.levels.push_back({GoalOf(challenge), WinRate(challenge, conditions, seeds), std::nullopt});
        }
    }
    return strips;
}

std::string Report(const std::vector<StripResult>& strips, int seeds) {
    std::string text = fmt::format(
        "# Balance\n\n"
        "How often the greedy player of `tools/balance/` wins each level, in percent of {} games, on "
        "generated\n"
        "boards and on the design that may take the level's place. See [content.md](content.md).\n\n"
        "Written by `build/release/tessaly-balance > docs/balance.md`.\n",
        seeds);
    for (const StripResult& strip : strips) {
        text += fmt::format("\n## {}\n\n| Level | Goal | Generated | Designed |\n|--:|---|--:|--:|\n",
                            strip.name);
        int number = 0;
        for (const LevelResult& level : strip.levels) {
            const std::string designed = level.designedWinRate ? std::to_string(*level.designedWinRate) : "";
            text += fmt::format("| {} | {} | {} | {} |\n", ++number, level.goal, level.winRate, designed);
        }
    }
    return text;
}

}  // namespace balance
