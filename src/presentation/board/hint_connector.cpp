/*
 * Works out and draws the line that joins two cells. ShapeOf puts the cells in reading order and
 * picks a straight, diagonal or wrapped shape; Draw hangs one or two scaled images on the first
 * cell's tile. A booster's line grows and sets the game manager's showingHintConnector flag, which
 * Destroy clears when it removes a line. The line of a taken pair flashes, and also drives the
 * saved streak of diagonal pairs that unlocks an achievement.
 */
#include "presentation/board/hint_connector.h"

#include "core/log/game_log.h"
#include "data/records/user_profile_data.h"
#include "engine/draw/graphic.h"
#include "engine/tween/shortcuts.h"
#include "game/flow/game_manager.h"
#include "services/games/achievements.h"

using namespace engine;

namespace HintConnector {
namespace {

constexpr float PITCH = 1.3f;
constexpr float GROW_SECONDS = 0.2f;
constexpr float FLASH_SECONDS = 0.4f;
constexpr int STREAK_TARGET = 5;
// Counting gives only 0 and above, so -1 can mark the achievement as already earned in the same
// saved field.
constexpr int STREAK_EARNED = -1;

float StraightLength(int cells) {
    // One unit per cell plus a tenth for each cell after the first: 1 gives 1, 3 gives 3.2.
    return static_cast<float>(cells) + 0.1f * static_cast<float>(cells - 1);
}

void CountDiagonalStreak(bool diagonal) {
    int& streak = Kavrin::UserProfileData::Ins().ConsecutiveDiagonalPairs;
    // Under another kind of game play, or once the achievement is earned, a pair neither adds to
    // the streak nor resets it.
    if (GameManager::Ins().GetGamePlay() != GamePlay::None || streak == STREAK_EARNED) return;
    if (!diagonal) {
        streak = 0;
        GameLog::LogC("[@Jorn - Achievement]: Reset UserProfileData.Ins.ConsecutiveDiagonalPairs");
        return;
    }
    // The increment happens inside this log call, so removing the line would stop the count. A
    // fifth diagonal pair in a row takes it from 4 to 5 and passes the check below.
    GameLog::LogC(Format("[@Jorn - Achievement]: Achievement Progress - Riddle Master - {0}/5", ++streak));
    if (streak < STREAK_TARGET) return;
    streak = STREAK_EARNED;
    Achievements::Unlock(Achievements::RIDDLE_MASTER);
    GameLog::LogE("[@Jorn - Achievement]: Achievement Unlocked - Riddle Master");
}

void Grow(Graphic& line, float length, float delay, float seconds) {
    // Zero width keeps the line unseen until its delay has passed.
    line.GetNode().SetLocalScale({0, 1});
    tween::ScaleX(line.GetNode(), length, seconds).SetDelay(delay);
}

void Flash(Graphic& line, float length) {
    line.GetNode().SetLocalScale({length, 1});
    line.SetAlpha(0);
    tween::Fade(line, 1, FLASH_SECONDS).OnKill([&line] { line.GetNode().Destroy(); });
}

}  // namespace

Shape ShapeOf(CellPos cell1, CellPos cell2) {
    // From here on dy is not negative, so the angles below only need to cover right and downwards.
    if (cell2.Index() <= cell1.Index()) std::swap(cell1, cell2);
    const int dx = cell2.x - cell1.x;
    const int dy = cell2.y - cell1.y;
    if (dy == 0) return {cell1, StraightLength(dx), 0};
    if (dx == 0) return {cell1, StraightLength(dy), -90};
    // Two rows down and two columns to the right gives length 3 at -45 degrees; to the left it is
    // -135.
    if (std::abs(dx) == dy) return {cell1, 1.5f * static_cast<float>(dy), dx > 0 ? -45.f : -135.f, true};

    // Both parts reach past the edge of the board, where the mask cuts them off.
    const auto from = static_cast<float>(cell1.x);
    const auto to = static_cast<float>(cell2.x);
    // From column 7 to column 1, the length is 2.2 + 2 = 4.2 and x is -1.3 * 10 - 0.1 = -13.1,
    // measured from the first tile. It lies one PITCH lower.
    const Shape::Wrapped second{2.2f * to + 2, {-PITCH * (from + to + 2) - 0.1f * to, -PITCH}};
    return {cell1, 2 * (FIXED_BOARD_WIDTH - from), 0, false, second};
}

bool CanDrawHintConnector(CellPos cell1, CellPos cell2) {
    if (cell2.Index() <= cell1.Index()) std::swap(cell1, cell2);
    GameLog::LogC(Format("@Jorn: ({0}, {1}) => ({2}, {3}) ", cell1.x, cell1.y, cell2.x, cell2.y));
    // Tells only whether the cells are apart, not whether they make a valid pair.
    return !cell1.Touches(cell2);
}

void Draw(const TileGrid& tiles, CellPos cell1, CellPos cell2, bool fromBooster) {
    const Shape shape = ShapeOf(cell1, cell2);
    const Handle<ZoBoardItem> item = tiles.Get(shape.first.x, shape.first.y);
    // Without a tile in the first cell nothing is drawn, and the streak isn't touched either.
    if (!item) return;
    ZoBoardItemObject& tile = *item->obj;
    GameLog::LogC(tile.firstHintConnector ? "@Jorn: Line existed, drawing new line"
                                          : "@Jorn: Instantiate new line");
    tile.DestroyHintConnectors();
    if (!fromBooster) CountDiagonalStreak(shape.diagonal);
    GameLog::LogC(Format("@Jorn: trying to draw connector: fromBooster = {0}, needSecondLine = {1}",
                         fromBooster, shape.second.has_value()));

    // A wrapped line shares the time: the first part grows for 0.1 s, and the second starts as it
    // ends, so both shapes take 0.2 s. Flashing parts ignore the delay and appear together.
    const float seconds = shape.second ? GROW_SECONDS / 2 : GROW_SECONDS;
    const auto show = [&](float length, float delay) -> Graphic& {
        Graphic& line = tile.NewHintConnector();
        if (fromBooster) {
            Grow(line, length, delay, seconds);
        } else {
            Flash(line, length);
        }
        return line;
    };
    tile.firstHintConnector = show(shape.length, 0);
    tile.firstHintConnector->GetNode().SetRotation(shape.degrees);
    if (shape.second) {
        tile.secondHintConnector = show(shape.second->length, seconds);
        tile.secondHintConnector->GetNode().SetLocalPosition(shape.second->position);
    }

    if (fromBooster) {
        GameManager::Ins().showingHintConnector = true;
        GameLog::LogC(Format("@Jorn: showing hint connector: {0}", true));
    }
}

void Destroy(const TileList& tiles) {
    for (const auto& item : tiles) {
        // The first connector stands for both parts, since Draw doesn't make a second without it.
        // A tile without one leaves the flag alone.
        if (!item->obj->firstHintConnector) continue;
        GameLog::LogC(Format("@Jorn: found {0}-{1}", item->x, item->y));
        item->obj->DestroyHintConnectors();
        GameManager::Ins().showingHintConnector = false;
    }
}

}  // namespace HintConnector
