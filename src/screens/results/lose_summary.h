#pragma once

#include <array>
#include <string>

#include "data/types/game_mode.h"
#include "engine/assets/picture.h"
#include "engine/base/color.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "screens/ui_fwd.h"

class GemSlots;

/// What the lose dialog's panel says about the game: the classic score with its record, the gems still
/// missing, the progress towards a target, or the daily percentage.
class LoseSummary : public engine::Component {
public:
    void Show(GameMode mode, GamePlay gamePlay, int classicScore, ScoreType bestScoreType);
    /// The colour that celebrates a record of that period.
    engine::Color BurstColor(ScoreType bestScoreType) const;
    /// Counts the daily percentage up while its coin fills.
    engine::Tween FillDailyProgress();

    void Describe(engine::Fields& fields) override;

private:
    struct Banner {
        engine::Picture picture;
        std::string term;
        engine::Color textColor;
        engine::Color burstColor;

        void Describe(engine::Fields& fields);
    };
    enum class Ribbon { Far, CloseDaily, CloseLevel };
    enum class Shadow { Classic, Progress, Gem };

    /// The lip under the card, in the shade of what the card shows; other modes have none.
    void SetBoardShadow(GameMode mode);

    const Banner& RecordBanner(ScoreType bestScoreType) const;
    void ShowBanner(const Banner& banner);
    void ShowProgressRibbon(int percent, Ribbon close);
    void ShowGems();
    void ShowScoreBar(int score, int target);
    void ShowDaily();

    engine::Handle<engine::Image> _bannerImage;
    engine::Handle<engine::Label> _bannerText;
    /// By ScoreType, then the one for no record.
    std::array<Banner, 6> _recordBanners;
    std::array<Banner, 3> _progressRibbons;

    engine::Handle<engine::Node> _classicGroup;
    engine::Handle<engine::Label> _scoreText;
    engine::Handle<engine::Label> _lvlText;
    engine::Handle<engine::Node> _scoreGroup;
    /// The bar and its numbers, for a target to reach.
    engine::Handle<engine::Node> _scoreMeasure;
    engine::Handle<engine::Node> _scoreHolder;
    engine::Handle<engine::Node> _fill;
    engine::Handle<engine::Label> _currentScore;
    engine::Handle<engine::Label> _targetScore;
    engine::Handle<engine::Node> _gemGroup;
    engine::Handle<GemSlots> _gemList;
    engine::Handle<engine::Node> _dailyGroup;
    engine::Handle<engine::Label> _percentageText;
    engine::Handle<engine::Image> _coinFill;
    /// By Shadow.
    std::array<engine::Handle<engine::Graphic>, 3> _bottomBoardShadow;
};
