#pragma once

#include <functional>
#include <vector>

#include "data/types/game_mode.h"
#include "engine/tween/tween.h"
#include "game/board/board_grid.h"
#include "presentation/board/zo_board_item.h"
#include "presentation/common/effect_pool.h"

/// One row of the board in an animation.
struct LineAnimationData {
    /// How far its tiles move up in a slide.
    float deltaYPosition = 0;
    TileList itemsOnLine;
};

/// The ready-made tweens of the board and the HUD. Each starts by itself and can be put into a sequence.
namespace ZoGameAnimation {

using engine::Action;
using engine::Ease;
using engine::Graphic;
using engine::Node;
using engine::Sequence;
using engine::Tween;
using CopyCreator = std::function<Pooled<engine::Image>(int number, TileType type)>;

/// The mode of the game that was entered last.
GameMode& CURRENT_GAMEMODE();
/// The current theme's colours of a live and of a cleared number.
engine::Color NUMBER_COLOR();
engine::Color NUMBER_COMBINATED_COLOR();
inline constexpr float NUMBER_COMBINATED_ALPHA = 1;

Tween DOFade(Graphic& renderer, float alpha, float duration, Ease ease, Action onComplete = {});
/// Without a renderer it only waits.
Tween DOColor(Graphic* renderer, engine::Color color, float duration, Ease ease, Action onComplete = {});
Tween DoScale(Node& node, float scale, float duration, Ease ease, Action onComplete = {});

// Tiles.
Tween ZoColorOutNumber(Graphic& renderer, Action onComplete = {});
Tween ZoFadeOutNumber(Graphic& renderer, Action onComplete = {});
Tween ZoFadeInNumber(Graphic& renderer, Action onComplete = {});
/// Only ever lowers the alpha, so that two of them on one picture do not make it flicker.
Tween FadeAway(Graphic& renderer, float duration);
Tween ZoInvisibleNumber(Graphic& renderer, Action onComplete = {});
Sequence ZoInvisibleNumbers(const TileList& items);
Tween ZoNumberScaleAnimation(Node& node, float scale, Ease ease);
Tween ZoScaleBounceNumber(const ZoBoardItem& item);
/// The shake of a tile that stands between two numbers that would pair.
Tween DoShakeNumber(Node& node, float duration);
Sequence ZoNumberFadeInBoardAnimation(Graphic& number, Graphic& block, int column);
Sequence ZoNumberAppearParticleInBoardAnimation(const ZoBoardItemObject& tile, int column);
Sequence ZoNumberSlideOutBoardAnimation(Graphic& renderer, float endLocalY, float duration);
Sequence ZoTildeAnimationType0(Node& marker, bool isVertical);
Sequence ZoTildeAnimationType1(Node& marker, engine::Vec2 position, bool isVertical);

// Lines.
/// Raises the input blocker and runs a flash over the line. Answers the last tile's delay.
float ClearingLines(const LineAnimationData& line);
Sequence ZoRemoveLine(const LineAnimationData& line, ZoGameBoardUI& board, GameMode mode);
/// Takes the cells that it finds out of `reactive`.
Tween ZoReaddLine(const LineAnimationData& line, CellList& reactive);
/// Hides the line's tiles and slides copies of them, which it adds to `copies`.
Tween ZoNumberSlide(const engine::Owner& owner, const CopyCreator& numberCreator,
                    const CopyCreator& woodCreator, const LineAnimationData& line,
                    std::vector<Pooled<engine::Image>>& copies, const CellList& reactive);
/// The same for several lines, whose copies go back to their pools at the end.
Tween ZoNumberSlide(const engine::Owner& owner, const CopyCreator& numberCreator,
                    const CopyCreator& woodCreator, const std::vector<LineAnimationData>& lines,
                    const CellList& reactive, Action onComplete);

// The HUD.
/// Whether "+score" would show: not in gem mode, and not for 0.
bool ShowsScore(int score);
/// Empty when it does not.
Sequence ZoScoreAnimation(engine::Label& label, int score, engine::Vec2 start, engine::Vec2 target);
/// These two loop until killed.
Sequence ZoBoosterBounce(Node& node);
Sequence ZoBoosterTutorialBounce(Node& node);
/// The beckoning of a pointing hand, which fades in meanwhile.
void ZoHandPulse(Graphic& hand, float fadeSeconds = 0.5f);
Sequence ZoBounce(Node& node);
Tween ZoImageFill(engine::Image& image, float target);
Sequence ZoCollectBonus(const Pooled<Node>& bonus, Node& target, const engine::Curve& xCurve);

}  // namespace ZoGameAnimation
