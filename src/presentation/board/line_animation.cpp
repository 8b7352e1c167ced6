// The animations of ZoGameAnimation that work on whole rows.

#include "core/events/input_blocker.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/tween/shortcuts.h"
#include "presentation/board/board_animations.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_game_animation.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/common/burst.h"
#include "presentation/common/play.h"

using namespace engine;

namespace ZoGameAnimation {
namespace {

constexpr float WAVE_SECONDS_PER_TILE = 0.05f;
constexpr float FLASH_SECONDS = 0.2f;
constexpr float FLASH_ALPHA = 0.5f;
constexpr float BURST_SECONDS = 1;
constexpr float SLIDE_SECONDS = 0.5f;

// Matches by board position and gives the list's end when the cell is absent. The list keeps its
// constness, so a caller with a mutable one can erase through the result.
auto FindCell(auto& cells, const ZoBoardItem& item) {
    return std::ranges::find(cells, CellPos{item.x, item.y}, &CellPos::Of);
}

// The pair that emptied the row has counted its wood already; this only shows it break.
void BreakTile(const ZoBoardItem& item, const ZoGameBoardUI& board, float delay) {
    if (!board.View().IsNearWindow(item.y, 0)) return;
    const bool isWood = item.obj->GetTileType() == TileType::Block;
    BoardAnimations& effects = board.Animations();
    PlayBurst(isWood ? effects.CreateBushExplodeParticle() : effects.CreateCombinePairParticle(),
              item.obj->GetNode().Position(), BURST_SECONDS, delay);
}

// Lays `copy` exactly over `original` and answers its rise.
Tween SlideCopy(Image& copy, const Image& original, float deltaY) {
    Node& node = copy.GetNode();
    copy.SetPicture(original.GetPicture());
    copy.SetColor(original.GetColor());
    node.SetLocalScale(original.GetNode().LocalScale());
    node.SetPosition(original.GetNode().Position());
    node.SetActive(original.GetNode().IsActive());
    // The move is relative, so deltaY is a distance from where the original stands, not a target
    // height.
    return tween::LocalMoveY(node, deltaY, SLIDE_SECONDS).SetRelative().SetEase(Ease::InQuad);
}

}  // namespace

float ClearingLines(const LineAnimationData& line) {
    // Input stays blocked when this returns; nothing in this function releases it.
    Kavrin::SetInputBlocker(true);
    // Starts one step early so that the first tile has no delay. Nine tiles start at 0 to 0.4 s,
    // and 0.4 is returned: the start of the last flash, not its end 0.4 s later. An empty line
    // would leave -0.05, which the final max turns into 0.
    float delay = -WAVE_SECONDS_PER_TILE;
    for (const auto& item : line.itemsOnLine) {
        delay += WAVE_SECONDS_PER_TILE;
        Graphic& flash = item->obj->ClearHighlight();
        flash.SetAlpha(0);
        flash.GetNode().SetActive(true);
        Sequence(item->obj->Showing())
            .AppendInterval(delay)
            .Append(tween::Fade(flash, FLASH_ALPHA, FLASH_SECONDS))
            .Append(tween::Fade(flash, 0, FLASH_SECONDS))
            .Join(FadeAway(item->obj->NumberRenderer(), FLASH_SECONDS));
    }
    return std::max(delay, 0.f);
}

Sequence ZoRemoveLine(const LineAnimationData& line, ZoGameBoardUI& board, GameMode mode) {
    const bool bursts = (mode == GameMode::Block || mode == GameMode::Score) && !Play::IsDaily();
    Sequence fade(board.Showing());
    float delay = 0;
    for (const auto& item : line.itemsOnLine) {
        const ZoBoardItemObject& tile = *item->obj;
        if (bursts) BreakTile(*item, board, delay);
        // The delay staggers only the bursts. The fades are joined to one another and run at the
        // same time across the row.
        delay += WAVE_SECONDS_PER_TILE;
        fade.Join(ZoInvisibleNumber(tile.NumberRenderer())).Join(ZoInvisibleNumber(tile.WoodBlock()));
    }
    return fade;
}

Tween ZoReaddLine(const LineAnimationData& line, CellList& reactive) {
    Sequence all(WholeRun());
    // The empty callback gives the sequence an entry at 0.5 s even when the line has no tiles.
    all.InsertCallback(SLIDE_SECONDS, {});
    for (const auto& item : line.itemsOnLine) {
        ZoBoardItemObject& tile = *item->obj;
        const auto cell = FindCell(reactive, *item);
        const bool revived = cell != reactive.end();
        // Takes the cell out of the caller's list, so after several lines it holds only the cells
        // not yet met.
        if (revived) reactive.erase(cell);
        tile.SetNumberVisible(true);
        const Color color = revived ? NUMBER_COLOR() : NUMBER_COMBINATED_COLOR();
        const auto finish = [&tile, revived] {
            // A revived tile can be used only once its colour has finished changing; the others
            // stay as they are.
            if (revived) tile.SetInteractable(true);
        };
        all.Join(
            DOColor(&tile.NumberRenderer(), color, SLIDE_SECONDS, Ease::InQuad, finish).Link(tile.Showing()));
    }
    return all;
}

Tween ZoNumberSlide(const Owner& owner, const CopyCreator& numberCreator, const CopyCreator& woodCreator,
                    const LineAnimationData& line, std::vector<Pooled<Image>>& copies,
                    const CellList& reactive) {
    Sequence slide(owner);
    for (const auto& item : line.itemsOnLine) {
        ZoBoardItemObject& tile = *item->obj;
        // Each tile borrows two pooled images, one for the wood and one for the number. They are
        // collected in copies, and whoever owns that list has to return them.
        Image& block = *copies.emplace_back(woodCreator(tile.Number(), tile.GetTileType()))->Obj;
        Image& number = *copies.emplace_back(numberCreator(tile.Number(), tile.GetTileType()))->Obj;
        slide.Join(SlideCopy(block, tile.WoodBlock(), line.deltaYPosition));
        slide.Join(SlideCopy(number, tile.NumberRenderer(), line.deltaYPosition));
        // Only looks the cell up, unlike ZoReaddLine, which erases it.
        if (FindCell(reactive, *item) != reactive.end()) slide.Join(ZoFadeInNumber(number));
        // Hidden after the copies are made, because SlideCopy reads the original's colour and
        // active state. ZoReaddLine shows the number again.
        tile.SetNumberVisible(false);
    }
    return slide;
}

Tween ZoNumberSlide(const Owner& owner, const CopyCreator& numberCreator, const CopyCreator& woodCreator,
                    const std::vector<LineAnimationData>& lines, const CellList& reactive,
                    Action onComplete) {
    // The interval makes the sequence last 0.5 s even without lines, so completion isn't reached
    // at once.
    const Sequence slide = Sequence(owner).AppendInterval(SLIDE_SECONDS);
    std::vector<Pooled<Image>> copies;
    for (const LineAnimationData& line : lines) {
        slide.Join(ZoNumberSlide(owner, numberCreator, woodCreator, line, copies, reactive));
    }
    // The callback takes over the filled list and thereby keeps the copies until the slide
    // completes. They go back to the pool before onComplete runs, so the next step finds them
    // free.
    return slide.OnComplete([copies = std::move(copies), onComplete = std::move(onComplete)] {
        for (const auto& copy : copies) copy->GetBackPool();
        if (onComplete) onComplete();
    });
}

}  // namespace ZoGameAnimation
