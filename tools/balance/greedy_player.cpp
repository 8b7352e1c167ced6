#include "balance/greedy_player.h"

#include <algorithm>
#include <optional>

#include "engine/base/random.h"
#include "game/board/pair_rule.h"
#include "game/board/zo_game_board_logic.h"

namespace balance {
namespace {

constexpr int ROWS_IN_VIEW = 10;
constexpr int ROW_SCORE = 10;
constexpr int STAGE_SCORE = 150;
constexpr int MAX_MULTIPLIER = 9;
constexpr int GEM_WORTH = 100;

int PairScore(const HintPair& pair) {
    return DistanceFactor(ClassifyDistance(CellPos::Of(pair.from), CellPos::Of(pair.to)));
}

// One game, and the surroundings of its board.
class Trial final : public BoardContext {
public:
    Trial(const Challenge& challenge, const Conditions& conditions, int seed)
        : _challenge(challenge), _conditions(conditions), _random(seed), _gemsLeft(challenge.gems) {
        _logic.Init(challenge.mode, challenge.subMode);
    }

    bool Play() {
        while (PlayStage()) {
            _score += STAGE_SCORE * Multiplier();
            if (_challenge.mode == GameMode::Classic || IsGoalReached(_challenge.mode)) return true;
            ++_stage;
        }
        return false;
    }

    engine::Random& Random() override { return _random; }
    void Log(const std::string& /*line*/) override {}
    int RowsInView() const override { return ROWS_IN_VIEW; }
    int NumberOfColors() const override { return 1; }
    bool IsTutorialPlaying() const override { return false; }
    int BeginFill(GameMode /*mode*/, int drawnSeed) override { return drawnSeed; }
    int NumAdds() const override { return _adds; }
    void SetNumAdds(int count) override { _adds = count; }
    int DefaultAdds() const override { return _conditions.addsPerStage; }

    DealSettings BeginDeal(GameMode /*mode*/) override { return _conditions.deal(_stage); }
    const LevelDesign* ChooseDesign(GameMode /*mode*/) override {
        return _stage == 1 ? _challenge.design : nullptr;
    }

    // Without pictures, a gem's suffix is its kind.
    GemSupply Gems() const override {
        GemSupply gems;
        for (const int left : _gemsLeft) {
            if (left > 0) gems.kindsToCollect.push_back(gems.kindsInLevel);
            ++gems.kindsInLevel;
        }
        return gems;
    }

    bool IsGoalReached(GameMode mode) const override {
        return mode == GameMode::Gem ? Gems().kindsToCollect.empty() : _score >= _challenge.targetScore;
    }

private:
    int Multiplier() const { return std::min(_stage, MAX_MULTIPLIER); }

    // False when the game is lost in it.
    bool PlayStage() {
        _adds = DefaultAdds();
        _logic.Clear();
        _logic.Fill(false);
        while (!_logic.IsClearStage() && !_logic.IsWinCurrentMode(_challenge.mode)) {
            if (const auto pair = BestPair()) {
                Take(*pair);
            } else if (_adds-- > 0) {
                _logic.Fill(_challenge.mode == GameMode::Gem || _challenge.mode == GameMode::Block);
            } else {
                return false;
            }
        }
        return true;
    }

    bool IsWantedGem(const ZoBoardItemData& cell) const {
        return cell.tileType == TileType::Gem && _gemsLeft.at(cell.tileTypeSuffix) > 0;
    }

    std::optional<HintPair> BestPair() const {
        std::optional<HintPair> best;
        int bestWorth = 0;
        for (const HintPair& pair : AllPairs(_logic.Board())) {
            const int worth = PairScore(pair) + GEM_WORTH * (IsWantedGem(pair.from) + IsWantedGem(pair.to));
            if (worth <= bestWorth) continue;
            best = pair;
            bestWorth = worth;
        }
        return best;
    }

    void Take(const HintPair& pair) {
        std::vector<int> removedRows;
        _logic.Combine(pair.from.x, pair.from.y, pair.to.x, pair.to.y, removedRows);
        _score += (PairScore(pair) + ROW_SCORE * static_cast<int>(removedRows.size())) * Multiplier();
        for (const ZoBoardItemData& cell : {pair.from, pair.to}) {
            if (IsWantedGem(cell)) --_gemsLeft[cell.tileTypeSuffix];
        }
    }

    const Challenge& _challenge;
    const Conditions& _conditions;
    engine::Random _random;
    std::vector<int> _gemsLeft;
    ZoGameBoardLogic _logic{*this};
    int _stage = 1;
    int _score = 0;
    int _adds = 0;
};

}  // namespace

std::vector<HintPair> AllPairs(const BoardGrid& board) {
    const HintSearch search(board);
    std::vector<HintPair> pairs;
    for (const CellList& row : board.Rows()) {
        for (const ZoBoardItemData& from : row) {
            if (!from.IsChoosable()) continue;
            for (const ZoBoardItemData* to : {search.CheckHorizontal(from), search.CheckVertical(from),
                                              search.CheckDiagonal(from), search.CheckAntiDiagonal(from)}) {
                if (to) pairs.push_back({from, *to});
            }
        }
    }
    return pairs;
}

bool GreedyPlayerWins(const Challenge& challenge, const Conditions& conditions, int seed) {
    return Trial(challenge, conditions, seed).Play();
}

int WinRate(const Challenge& challenge, const Conditions& conditions, int seeds) {
    int wins = 0;
    for (int seed = 1; seed <= seeds; ++seed) wins += GreedyPlayerWins(challenge, conditions, seed) ? 1 : 0;
    return 100 * wins / seeds;
}

}  // namespace balance
