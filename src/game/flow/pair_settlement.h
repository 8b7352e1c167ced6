#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "data/types/game_mode.h"
#include "data/types/score_popup.h"
#include "data/types/user_info.h"

/// What the HUD reads of the score: the counters, the classic bests and the best that is the goal.
struct ScoreOnShow {
    UserInfo counters;
    std::vector<int> bests;
    ScoreType goal = ScoreType::None;

    /// As the records hold them now.
    static ScoreOnShow OfRecords();
};

/// A pair's whole outcome reaches the records in the pair's own frame, so that whatever is stored, by
/// whoever, is a game that the player had. The view then plays it at its old pace: until a step of the
/// animation has come, the HUD goes on showing the score, the bests and the goal as they stood before the
/// part of the outcome that the step shows, and a best-score toast waits for its step.
class PairSettlement {
public:
    /// The steps of the animation that show a part of the outcome, in their order.
    enum class Due {
        Settle,      // the rows' points, and a score level's stage bonus
        StageBonus,  // the next stage's bonus to a classic score, which the HUD shows at the refill
    };

    /// From here on, what the records get is shown by the steps that the marks below name.
    void Open();
    /// What the records have got since Open or the last mark is shown at `due`.
    void Mark(Due due);
    /// Ends the commit; a toast held after the last mark shows with it.
    void Close();
    bool IsOpen() const { return _open; }

    /// While open, a toast waits for the step of the points that earned it. False when not open.
    bool Hold(const ScorePopup& toast);

    /// The view has reached `due`: the HUD shows the parts up to it, and `show` gets their toasts, each
    /// while the HUD shows its part.
    void Reveal(Due due, const std::function<void(const ScorePopup&)>& show);
    /// The round is over, and nothing waits any more.
    void Forget();

    /// What the HUD shows now.
    ScoreOnShow Shown() const { return _steps.empty() ? ScoreOnShow::OfRecords() : _shown; }

private:
    struct Step {
        Due due;
        ScoreOnShow after;
        std::vector<ScorePopup> toasts;
    };

    std::deque<Step> _steps;
    ScoreOnShow _shown;
    std::vector<ScorePopup> _held;
    bool _open = false;
};
