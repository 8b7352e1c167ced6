#pragma once

#include <string_view>
#include <vector>

#include "data/content/special_event_data.h"
#include "data/content/theme_data_so.h"
#include "data/types/game_mode.h"
#include "engine/base/date_time.h"
#include "game/board/level_design.h"

namespace Kavrin {

/// The game's fixed content, from assets/GameAssets/GameDefinesData.json: designed levels, special events and
/// themes. A pointer that it answers is null when there is no such thing, and stays valid for the run.
struct GameDefinesData {
    static constexpr int GEM_TILE_COLOR_AMOUNT = 5;
    static constexpr int NUM_HINT_WHEN_START = 3;
    static constexpr float CLEARING_LINES_INTERVAL = 0.4f;

    /// Empty, after an error in the log, when the file is missing or wrong.
    static const GameDefinesData& Ins();

    std::vector<int> _scenIDx;
    std::vector<engine::Picture> _blockNormal;
    std::vector<engine::Picture> _blockSelected;
    std::vector<engine::Color> _gemColor;
    std::vector<engine::Color> _gemColorSelected;
    std::vector<engine::Color> _gemTextColor;
    engine::Picture _blockBrush;
    engine::Picture _iceBlock;
    LevelDesignCollection JourneyScoreCollection;  // the daily challenges' too
    LevelDesignCollection JourneyGemCollection;
    LevelDesignCollection JourneyBlockCollection;
    LevelDesignCollection ClassicStageCollection;
    SpecialEventAssets _specialEventAssets;
    std::vector<Themes::ThemeDataSO> _listThemes;

    void Describe(engine::Fields& fields);

    const engine::Picture& GetIceBlock() const { return _iceBlock; }
    const engine::Picture& GetBlockBrush() const { return _blockBrush; }
    int GetSceneId(int id) const;

    const Themes::ThemeDataSO* GetThemeData(int theme) const;
    const std::vector<Themes::ThemeDataSO>& GetAllThemeData() const { return _listThemes; }
    int NumberOfThemes() const { return static_cast<int>(_listThemes.size()); }
    /// The player's theme; the first when that one does not exist, and a blank one when none does.
    const Themes::ThemeDataSO& CurrentTheme() const;
    engine::Picture GetBlock(int idx, bool isSelected) const;
    engine::Picture GetTileFrame() const { return CurrentTheme().FrameBlock; }
    static int NumBlock() { return 1; }

    const SpecialEventData* GetSpecialEventData(std::string_view eventId) const;
    int GetIndexAtEvent(std::string_view eventId) const;
    const LevelData* GetSpecialEventLevelData(std::string_view eventId, int level) const;
    /// The position of the last badge among the levels 0 to `endLevel`; 0 when there is none.
    int GetCountBadgeInEventLevel(std::string_view eventId, int endLevel) const;

    /// The design that the journey plays next in that mode.
    const LevelDesign* GetLevelDesign(GameMode gameMode) const;
    /// These two seed the shared generator, so that a day or a journey level always gets the same answer.
    const LevelDesign* GetLevelDesignScore(GamePlay gamePlay, engine::DateTime date) const;
    bool IsUsingLevelManual(GamePlay gamePlay, engine::DateTime date) const;
};

}  // namespace Kavrin
