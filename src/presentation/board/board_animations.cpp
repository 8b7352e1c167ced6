/*
 * Animates rows leaving the board, tiles joining it and waves running over it. RemoveLines raises
 * the removal flag and the input blocker, then TakeRowsAway plans the movement from the tiles on
 * show and fades the full rows. When that sequence completes, Slide moves copies of the remaining
 * rows, and its last step lowers the flag, rebuilds the tiles from the new grid and settles the
 * input blocker. Plan and grid travel by value, because these callbacks run after RemoveLines has
 * returned. Append and the waves hand their sequence to the caller instead.
 */
#include "presentation/board/board_animations.h"

#include <numeric>

#include "core/audio/sound_manager.h"
#include "core/events/input_blocker.h"
#include "core/haptics/haptic_manager.h"
#include "core/log/game_log.h"
#include "data/content/game_defines_data.h"
#include "data/records/theme_profile_data.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/layout/binding.h"
#include "game/board/zo_game_board_logic.h"
#include "game/flow/game_manager.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/common/play.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

using namespace engine;

namespace {

constexpr float FLASH_LEAD_SECONDS = 0.4f;
constexpr float SLIDE_PAUSE_SECONDS = 0.2f;
constexpr float TUTORIAL_SLIDE_PAUSE_SECONDS = 0.1f;
constexpr float TUTORIAL_APPEND_SECONDS = 0.2f;
constexpr int WAVE_TWEENS = 2500;
constexpr int WAVE_SEQUENCES = 1250;

}  // namespace

REGISTER_COMPONENT(BoardAnimations);

void BoardAnimations::Describe(Fields& fields) {
    fields("board", _board)("numberTemplate", _numberTemplate)("woodTemplate", _woodTemplate);
    fields("combinePairPar", _combinePairPar)("bushExplodePar", _bushExplodePar);
    fields("removeLinePar", _removeLinePar);
}

void BoardAnimations::RemoveLines(const std::vector<int>& rows, const std::vector<int>& scores,
                                  const BoardGrid& board) {
    if (rows.empty()) return;
    GameManager& manager = GameManager::Ins();
    _board->BlockInput(false);
    manager.IsRemovingLine = true;
    GameLog::LogI("[Game] Start remove lines");
    Kavrin::SetInputBlocker(true);
    // Must come before CelebrateRows, which shows the sum: two rows worth 10 each add 20.
    manager.AddSumScore(std::accumulate(scores.begin(), scores.end(), 0));

    if (manager.IsClearStage()) {
        // The end of the stage takes these rows away.
        GameLog::LogI("[Game] End remove lines immediately");
        // No slide follows that would lower the flag, so it happens here; the input blocker stays
        // up.
        manager.IsRemovingLine = false;
    } else {
        // Reads where the rows are, so it runs before TakeRowsAway scrolls the view.
        CelebrateRows(rows);
        TakeRowsAway(rows, board);
    }
    HapticManager::Instance().Play(rows.size() < 2 ? HapticManager::HTC_LINE_CLEAR_CONTINUOUS
                                                   : HapticManager::HTC_LINE_CLEAR_DOUBLE_CONTINUOUS);
}

void BoardAnimations::TakeRowsAway(const std::vector<int>& rows, const BoardGrid& board) {
    // Taken before anything fades or scrolls, so the plan describes the rows as they stand.
    const SlidePlan plan = GetSlideAnimationLines(rows, false);
    const Sequence removal = Sequence(_board->Showing()).AppendInterval(FLASH_LEAD_SECONDS);
    FadeOutLines(removal, plan.removed);
    _board->View().ScrollBeforeRemoveLines(rows);
    removal.AppendInterval(ZoTutorialController::IsTutorialPlaying() ? TUTORIAL_SLIDE_PAUSE_SECONDS
                                                                     : SLIDE_PAUSE_SECONDS);
    removal.OnComplete([this, plan, board] { Slide(plan, board); });
}

void BoardAnimations::CelebrateRows(const std::vector<int>& rows) {
    SoundManager::Instance().Play(SoundManager::SOUND_LINE_CLEARED);
    SoundManager::Instance().Play(SoundManager::SOUND_CHIME);
    // During the tutorial only the sounds play: no score appears, and the sum isn't reset here.
    if (ZoTutorialController::IsTutorialPlaying()) return;

    Vec2 sum(0);
    for (const int row : rows) sum += _board->View().Lines().GetLine(row).LineObj->Position();
    // Shows the score at the average position: rows at heights 2 and 4 put it at 3. The division
    // needs at least one row, which RemoveLines ensures. The sum is reset only in the callback,
    // once the HUD has been updated.
    _board->ShowScore(GameManager::Ins().GetSumScore(), sum / static_cast<float>(rows.size()),
                      Guarded(*this, [this] {
                          _board->GetInGameHUD()->UpdateScoreIngame(_board->Mode());
                          GameManager::Ins().SetSumScore(0);
                      }));
}

// Sequence acts as a handle, so appending through the const reference extends the caller's own
// sequence. ClearingLines runs at once for each row, while the fades queue up one after another.
void BoardAnimations::FadeOutLines(const Sequence& sequence, const std::vector<LineAnimationData>& lines) {
    for (const LineAnimationData& line : lines) {
        ZoGameAnimation::ClearingLines(line);
        sequence.Append(ZoGameAnimation::ZoRemoveLine(line, *_board, _board->Mode()));
    }
}

void BoardAnimations::Slide(const SlidePlan& plan, const BoardGrid& board) {
    // The pair's own effects have lowered it in the meantime.
    Kavrin::SetInputBlocker(true);

    // Rows that stay out of sight need no copies: all tiles are rebuilt afterwards.
    std::vector<LineAnimationData> lines;
    for (const auto& [row, line] : plan.sliding) {
        // The margin is the number of removed rows, the farthest that a row can slide: with two
        // removed, a row two lines outside the window may still come into view.
        if (_board->View().IsNearWindow(row, static_cast<float>(plan.removed.size()))) lines.push_back(line);
    }
    const auto finish = [this, board] {
        GameLog::LogI("[Game] End remove lines");
        GameManager::Ins().IsRemovingLine = false;
        _board->SetBoard(board);
        // After a won daily game the board stays closed to input; otherwise the blocker raised for
        // the slide is released here.
        if (Play::IsDailyWon()) {
            Kavrin::SetInputBlocker(true);
        } else {
            Play::ReleaseInputBlocker();
        }
    };
    ZoGameAnimation::ZoNumberSlide(
        _board->Showing(), std::bind_front(&BoardAnimations::CreateAnimationNumber, this),
        std::bind_front(&BoardAnimations::CreateAnimationWood, this), lines, {}, finish);
}

Sequence BoardAnimations::DORemoveLines(const std::vector<int>& rows) {
    Sequence removal(*this);
    FadeOutLines(removal, GetSlideAnimationLines(rows, false).removed);
    return removal;
}

// Walks down the rows, and delta grows by one line height at each removed row. With rows 2 and 5
// removed, rows 3 and 4 slide by one height and those from 6 on by two, while 0 and 1 are left out
// because nothing above them goes. Order and duplicates in `rows` make no difference. With isReadd
// the distances are negative.
BoardAnimations::SlidePlan BoardAnimations::GetSlideAnimationLines(const std::vector<int>& rows,
                                                                   bool isReadd) const {
    const BoardTiles& tiles = _board->Tiles();
    const float step = isReadd ? -_board->View().GetLineHeight() : _board->View().GetLineHeight();
    SlidePlan plan;
    float delta = 0;
    for (int row = 0; row < tiles.Grid().Height(); ++row) {
        TileList items = tiles.Row(row);
        // A negative number marks an empty tile, and a row of nothing else needs no slide. This is
        // worked out before `items` is moved into the plan.
        const bool holdsAnything =
            std::ranges::any_of(items, [](const auto& item) { return item->obj->Number() >= 0; });
        if (std::ranges::find(rows, row) != rows.end()) {
            plan.removed.push_back({0, std::move(items)});
            delta += step;
        } else if (!plan.removed.empty() && holdsAnything) {
            plan.sliding[row] = {delta, std::move(items)};
        }
    }
    return plan;
}

Sequence BoardAnimations::Append(const CellList& cells, bool withTransition) {
    GameLog::LogI("[board] append board");
    Sequence sequence(*this);
    // Callers get an empty sequence they can still chain, not a null one.
    if (cells.empty()) return sequence;

    WorldListView& view = _board->View();
    _board->Tiles().SpawnNumber(cells, withTransition);
    _board->UpdateDisplayOfExtraLines();
    if (ZoTutorialController::IsTutorialPlaying()) return sequence.AppendInterval(TUTORIAL_APPEND_SECONDS);

    const ZoGameBoardLogic* rules = Play::Rules();
    // Row indexes start at 0, so a last row of 8 means nine lines; the view scrolls once the lines
    // reach the number that fits. Without rules it stays put.
    if (rules && rules->GetLastItem().y + 1 >= rules->FullLineInView()) sequence.Append(view.ScrollToLast());
    return sequence;
}

Sequence BoardAnimations::DOScan(const TileList& tiles) {
    // Makes room up front for the many tweens that a full board starts at once.
    tween::Reserve(WAVE_TWEENS, WAVE_SEQUENCES);
    Sequence wave(*this);
    for (const auto& item : tiles) {
        const ZoBoardItemObject& tile = *item->obj;
        // Joined tweens share one start, so the wave has to come from the column passed along with
        // each tile.
        wave.Join(
            ZoGameAnimation::ZoNumberFadeInBoardAnimation(tile.NumberRenderer(), tile.WoodBlock(), item->x)
                .Link(tile.Showing()));
    }
    return wave;
}

Sequence BoardAnimations::DOSpawnContinous(const TileList& tiles) {
    tween::Reserve(WAVE_TWEENS, WAVE_SEQUENCES);
    Sequence wave(*this);
    for (const auto& item : tiles) {
        // Inactive tiles are left out of this wave.
        if (item->obj->IsActive())
            wave.Join(ZoGameAnimation::ZoNumberAppearParticleInBoardAnimation(*item->obj, item->x));
    }
    return wave;
}

// Only the sliding copies are recalled; particles taken from the other pools are left alone.
void BoardAnimations::Reset() {
    _animationNumberPool.GetBackAll();
    _animationWoodPool.GetBackAll();
}

Pooled<Image> BoardAnimations::CreateAnimationNumber(int number, TileType type) {
    Pooled<Image> copy = _animationNumberPool.Take(_numberTemplate);
    copy->Obj->SetPicture(
        Kavrin::ThemeProfileData::Ins().GetNumberSprite(number, type == TileType::Gem, true));
    return copy;
}

// Wood looks the same whatever the number, so the arguments are ignored; they keep the signature
// in line with CreateAnimationNumber.
Pooled<Image> BoardAnimations::CreateAnimationWood(int /*number*/, TileType /*type*/) {
    Pooled<Image> copy = _animationWoodPool.Take(_woodTemplate);
    copy->Obj->SetPicture(Kavrin::GameDefinesData::Ins().GetBlock(0, false));
    return copy;
}
