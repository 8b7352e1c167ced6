#pragma once

#include <array>
#include <string>

#include "data/types/game_mode.h"
#include "engine/assets/picture.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

struct ScorePopup;

/// The best score that a classic game is chasing: its frame in the top bar, its side of the target panel, and
/// the toast when it is beaten.
class ClassicGoal : public engine::Component {
public:
    /// Chooses the goal's period. True when the target panel should announce it.
    bool SetupClassicPanel();
    void UpdateHighScoreOnType(ScoreType type);
    /// The frame bursts when the period is longer than any it has shown.
    void ChangeHighScoreFrame(ScoreType type);
    void BurstParticleOnType(ScoreType type);

    void ShowBestScore(const ScorePopup& popup);
    void HideBestScore();
    bool IsShowingBestScore() const;

    void Describe(engine::Fields& fields) override;

private:
    struct Period {
        std::string nameTerm;
        std::string bestTerm;
        std::string recordTerm;
        engine::Picture frame;
        engine::Picture crown;
        engine::Color burstColor;

        void Describe(engine::Fields& fields);
    };

    const Period& PeriodOf(ScoreType type) const;
    void SetupNewRecordPopup(ScoreType type);

    /// By ScoreType.
    std::array<Period, 5> _periods;
    engine::Handle<engine::Image> _scoreFrame;
    engine::Handle<engine::Label> _highScoreTypeTxt;
    engine::Handle<engine::Label> _highestScoreTxt;
    engine::Handle<engine::Particles> _frameChangeEffect;
    engine::Handle<engine::Image> _classicRecordCrown;
    engine::Handle<engine::Label> _typeTxt;
    engine::Handle<engine::Label> _scoreRecordTxt;
    engine::Handle<engine::CanvasGroup> _bestScore;
    engine::Handle<engine::Label> _recordLabel;
    engine::Handle<engine::Image> _recordCrown;
    ScoreType _lastType = ScoreType::Day;
    engine::Tween _toast;
};
