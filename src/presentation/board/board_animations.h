#pragma once

#include <map>
#include <vector>

#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "game/board/board_grid.h"
#include "presentation/board/zo_game_animation.h"

/// Shows rows going and coming, after the rules have changed their grid.
class BoardAnimations : public engine::Component {
public:
    struct SlidePlan {
        std::vector<LineAnimationData> removed;
        /// By row.
        std::map<int, LineAnimationData> sliding;
    };

    /// Flashes and fades `rows`, slides the rest up and rebuilds the tiles from `board`, taking no taps.
    void RemoveLines(const std::vector<int>& rows, const std::vector<int>& scores, const BoardGrid& board);
    /// The end of a stage: the rows flash and fade, and nothing follows.
    engine::Sequence DORemoveLines(const std::vector<int>& rows);
    SlidePlan GetSlideAnimationLines(const std::vector<int>& rows, bool isReadd) const;

    /// The tiles are there at once; the sequence scrolls to them.
    engine::Sequence Append(const CellList& cells, bool withTransition);
    /// A wave from left to right: shown tiles blink, unseen ones fade in.
    engine::Sequence DOScan(const TileList& tiles);
    engine::Sequence DOSpawnContinous(const TileList& tiles);
    /// Takes back the copies of a slide that was cut short.
    void Reset();

    Pooled<engine::Particles> CreateCombinePairParticle() {
        return _combinePairParPool.Take(_combinePairPar);
    }
    Pooled<engine::Particles> CreateBushExplodeParticle() {
        return _bushExploseParPool.Take(_bushExplodePar);
    }
    Pooled<engine::Particles> CreateRemoveLineParticle() { return _removeLineParPool.Take(_removeLinePar); }
    Pooled<engine::Image> CreateAnimationNumber(int number, TileType type);
    Pooled<engine::Image> CreateAnimationWood(int number, TileType type);

    void Describe(engine::Fields& fields) override;

private:
    void CelebrateRows(const std::vector<int>& rows);
    void TakeRowsAway(const std::vector<int>& rows, const BoardGrid& board);
    void FadeOutLines(const engine::Sequence& sequence, const std::vector<LineAnimationData>& lines);
    void Slide(const SlidePlan& plan, const BoardGrid& board);

    engine::Handle<ZoGameBoardUI> _board;
    engine::Handle<engine::Particles> _combinePairPar;
    engine::Handle<engine::Particles> _bushExplodePar;
    engine::Handle<engine::Particles> _removeLinePar;
    engine::Handle<engine::Image> _numberTemplate;
    engine::Handle<engine::Image> _woodTemplate;
    EffectPool<engine::Particles> _combinePairParPool;
    EffectPool<engine::Particles> _bushExploseParPool;
    EffectPool<engine::Particles> _removeLineParPool;
    EffectPool<engine::Image> _animationNumberPool;
    EffectPool<engine::Image> _animationWoodPool;
};
