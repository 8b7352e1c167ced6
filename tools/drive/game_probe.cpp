/*
 * Reads the state of the running game for the driver, and finds and reveals the tiles of its
 * board. The board view of the current game is looked up anew in each call, so nothing is held
 * between frames. Where there is no such view, tiles are sought among the stand-alone number
 * blocks of the scene instead.
 */
#include "drive/game_probe.h"

#include "core/screen/rect_ex.h"
#include "data/records/user_profile_data.h"
#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "game/board/board_notation.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "game/scene/game_world.h"
#include "playable/common/number_block.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_game_board_ui.h"

namespace {

ZoGameBoardUI* BoardOnScreen() {
    const GameRef* game = GameManager::Ins().GetGameRef();
    return game ? game->BoardUI().Get() : nullptr;
}

engine::Node* FindStandAloneBlock(engine::IntVec2 cell) {
    for (const auto* block : engine::Scene::Current().FindAll<PlayableAds::NumberBlock>()) {
        if (block->GridPos() == cell) return &block->GetNode();
    }
    return nullptr;
}

// Each mode keeps its current score in a place of its own; a mode without one here reports 0.
int ScoreOf(GameMode mode) {
    const UserInfo& info = GlobalInfo::Info();
    switch (mode) {
        case GameMode::Classic: return info.ClassicCurrentScore;
        case GameMode::Score: return info.CurrentScore();
        case GameMode::Block: return info.CurrentBlockScore();
        default: return 0;
    }
}

}  // namespace

std::optional<GameLook> LookAtGame() {
    const ZoGameBoardUI* view = BoardOnScreen();
    if (!view) return std::nullopt;
    const GameManager& manager = GameManager::Ins();
    const GameMode mode = manager.CurrenGameMode;
    // The game counts as ready only when both sides agree: the manager waits for the player and
    // the view has settled.
    return GameLook{.mode = std::string(engine::EnumName(mode)),
                    .play = std::string(engine::EnumName(manager.GetGamePlay())),
                    .stage = Kavrin::UserProfileData::Ins().GetStage(mode),
                    .score = ScoreOf(mode),
                    .adds = GlobalInfo::Info().NumAdds,
                    .hints = GlobalInfo::Info().NumHints,
                    .ready = manager.IsWaitingForPlayer() && view->IsReady(),
                    .board = FormatBoard(manager.GetGameRef()->BoardLogic.Board()),
                    .shown = FormatBoard(view->ShownBoard())};
}

bool RevealCell(int x, int y) {
    const engine::Node* tile = FindTile(x, y);
    // Stand-alone blocks have no board view to scroll, so they are left where they are.
    if (!tile || !BoardOnScreen()) return false;
    WorldListView& viewport = BoardOnScreen()->View();
    const engine::Rect window = GameManager::Ins().GetGameRef()->GameWorld->GetRectEx()->GetRect();
    // The tile's position decides, not its whole area. An inactive tile is scrolled to even if its
    // position lies inside the window.
    if (tile->IsActiveInHierarchy() && window.Contains(tile->Position())) return false;
    // Completes the scroll at once rather than letting it run, so the caller needs to wait for one
    // frame only.
    viewport.ScrollToLine(y).Complete();
    return true;
}

engine::Node* FindTile(int x, int y) {
    const ZoGameBoardUI* view = BoardOnScreen();
    if (!view) return FindStandAloneBlock({x, y});
    const engine::Handle<ZoBoardItem> tile = view->DynamicBoard().Get(x, y);
    // A cell may have an item without an object on the scene; that counts as no tile.
    return tile && tile->obj ? &tile->obj->GetNode() : nullptr;
}
