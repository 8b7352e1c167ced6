/*
 * Serves the definitions held in the game's asset, such as themes, level designs and special
 * events, and decides by a percentage draw whether a level is a manual one. The draws share one
 * global generator: SeededDraw sets its seed, so that the same day or level gives the same result,
 * and Reseed then breaks the sequence, except where the day's seed is kept for the next draw. The
 * order of calls around these draws therefore matters.
 */
#include "data/content/game_defines_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/time/time_utils.h"
#include "data/config/game_config.h"
#include "data/item_at.h"
#include "data/records/journey_profile_data.h"
#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"
#include "engine/assets/fields.h"
#include "engine/base/random.h"

// A collection in its own notation, or the path of a file that holds one.
static void ReadField(const engine::FieldValue& value, LevelDesignCollection& field) {
    if (value.IsText())
        return value.ReadNamedFile([&field](const auto& content) { ReadField(content, field); });
    // The conversion throws on malformed or mistyped data. It does so before the assignment, so
    // field keeps its former value and the error goes to Fail.
    try {
        field = nlohmann::json(value.Json()).get<LevelDesignCollection>();
    } catch (const std::exception& error) {
        value.Fail(error.what());
    }
}

namespace Kavrin {

namespace {

constexpr int PERCENT = 100;
constexpr int DAILY_DESIGN_RANGE = 100000;
// Keeps the seeds of different journeys apart as long as levels stay below 1000: journey 3, level
// 12 gives 3012.
constexpr int SEEDS_PER_JOURNEY = 1000;

struct LoadedDefines {
    std::shared_ptr<const GameDefinesData> data =
        engine::LoadAsset<GameDefinesData>("GameAssets/GameDefinesData");
    // These fallbacks live beside the loaded asset so that Ins and CurrentTheme can return
    // references that outlive the call.
    GameDefinesData empty;
    Themes::ThemeDataSO blankTheme;
};

int SeededDraw(int seed, int range) {
    auto& random = engine::Global<engine::Random>();
    random.Seed(seed);
    return random.Range(0, range);
}

// So that what is drawn next does not follow from the seed just used.
void Reseed() {
    engine::Global<engine::Random>().Seed(TimeUtils::GetCurrentTime().Millisecond());
}

}  // namespace

const GameDefinesData& GameDefinesData::Ins() {
    const auto& loaded = engine::Global<LoadedDefines>();
    return loaded.data ? *loaded.data : loaded.empty;
}

int GameDefinesData::GetSceneId(int id) const {
    return ItemOr(_scenIDx, id, -1);
}

const Themes::ThemeDataSO* GameDefinesData::GetThemeData(int theme) const {
    return ItemAt(_listThemes, theme);
}

const Themes::ThemeDataSO& GameDefinesData::CurrentTheme() const {
    if (const auto* theme = GetThemeData(ThemeProfileData::Ins().CurrentTheme)) return *theme;
    return _listThemes.empty() ? engine::Global<LoadedDefines>().blankTheme : _listThemes.front();
}

engine::Picture GameDefinesData::GetBlock(int /*idx*/, bool isSelected) const {
    // idx has no effect: the picture depends only on the current theme and the selection.
    return isSelected ? CurrentTheme().BlockSelected : CurrentTheme().BlockNormal;
}

const SpecialEventData* GameDefinesData::GetSpecialEventData(std::string_view eventId) const {
    return _specialEventAssets.GetSpecialEventData(eventId);
}

int GameDefinesData::GetIndexAtEvent(std::string_view eventId) const {
    return _specialEventAssets.GetSpecialEventId(eventId);
}

const LevelData* GameDefinesData::GetSpecialEventLevelData(std::string_view eventId, int level) const {
    const SpecialEventData* event = GetSpecialEventData(eventId);
    // Null when the event is unknown, has no level data, or has no such level.
    return event && event->JourneyLevelData ? ItemAt(event->JourneyLevelData->levelDatas, level) : nullptr;
}

int GameDefinesData::GetCountBadgeInEventLevel(std::string_view eventId, int endLevel) const {
    const SpecialEventData* event = GetSpecialEventData(eventId);
    if (!event || !event->JourneyLevelData) return 0;
    const auto reached = std::ranges::count_if(event->JourneyLevelData->GetListBadgePosition(),
                                               [endLevel](int level) { return level <= endLevel; });
    // One reached position is left out of the count: with positions 0, 5 and 10 and endLevel 7,
    // two are reached and the result is 1. The clamp covers the case where none is reached.
    return std::max(static_cast<int>(reached) - 1, 0);
}

const LevelDesign* GameDefinesData::GetLevelDesign(GameMode gameMode) const {
    const auto& record = JourneyProfileData::Ins();
    switch (gameMode) {
        case GameMode::Gem: return JourneyGemCollection.GetLevelDesign(record.LevelDesignGem);
        case GameMode::Block: return JourneyBlockCollection.GetLevelDesign(record.LevelDesignBlock);
        default: return JourneyScoreCollection.GetLevelDesign(record.LevelDesignScore);
    }
}

const LevelDesign* GameDefinesData::GetLevelDesignScore(GamePlay gamePlay, engine::DateTime date) const {
    if (gamePlay != GamePlay::Daily) return GetLevelDesign(GameMode::Score);
    // Seeded by the day's number in the year, so 1 February, day 32, gives the same index at every
    // call and in every year.
    const int index = SeededDraw(date.DayOfYear(), DAILY_DESIGN_RANGE);
    // This also replaces a seed that IsUsingLevelManual left in place, so a draw that relies on
    // that seed has to come before this call.
    Reseed();
    return JourneyScoreCollection.GetLevelDesign(index);
}

bool GameDefinesData::IsUsingLevelManual(GamePlay gamePlay, engine::DateTime date) const {
    if (gamePlay == GamePlay::Daily) {
        // The day's seed stays in place: the day's target is drawn from it next.
        const int chance = GameConfig::GetPerRandomLevelManualDaily();
        // A chance of 30 accepts draws 0 to 29.
        return chance > 0 && SeededDraw(date.DayOfYear(), PERCENT) < chance;
    }
    // Other kinds of play get chance 0 and return false without touching the generator.
    const int chance = gamePlay == GamePlay::Journey ? GameConfig::GetPerRandomLevelManualJourney() : 0;
    if (chance <= 0) return false;
    const auto& profile = UserProfileData::Ins();
    // Computed in 64 bits because the product could overflow an int; the result is narrowed only
    // when it is passed as the seed.
    const auto seed =
        std::int64_t{profile.currentJourneyEvent} * SEEDS_PER_JOURNEY + profile.journeyLevelToPlay;
    const int draw = SeededDraw(static_cast<int>(seed), PERCENT);
    Reseed();
    return draw < chance;
}

// The texts are the asset's field names, so renaming a member here must leave its text as the data
// file has it.
void GameDefinesData::Describe(engine::Fields& fields) {
    fields("_scenIDx", _scenIDx);
    fields("_blockNormal", _blockNormal);
    fields("_blockSelected", _blockSelected);
    fields("_gemColor", _gemColor);
    fields("_gemColorSelected", _gemColorSelected);
    fields("_gemTextColor", _gemTextColor);
    fields("_blockBrush", _blockBrush);
    fields("_iceBlock", _iceBlock);
    fields("JourneyScoreCollection", JourneyScoreCollection);
    fields("JourneyGemCollection", JourneyGemCollection);
    fields("JourneyBlockCollection", JourneyBlockCollection);
    fields("ClassicStageCollection", ClassicStageCollection);
    fields("_specialEventAssets", _specialEventAssets);
    fields("_listThemes", _listThemes);
}

}  // namespace Kavrin
