/*
 * Plays what happens when a pair is taken: both tiles are cleared in turn, the pair is announced
 * once between them, and the caller goes on after a short delay. Clearing a tile also breaks the
 * ice next to it, switches off its hint and frame, and sends score particles or a gem to the HUD.
 * If rows go with the pair, the score is added here without a pop-up of its own. The two pair
 * markers are kept and moved from pair to pair.
 */
#include "presentation/board/pair_clear.h"

#include "core/audio/sound_manager.h"
#include "core/collections/array_extensions.h"
#include "core/events/input_blocker.h"
#include "core/haptics/haptic_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/layout/binding.h"
#include "game/flow/game_manager.h"
#include "presentation/board/board_animations.h"
#include "presentation/board/board_hints.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/common/burst.h"
#include "presentation/common/play.h"
#include "presentation/gems/gem_flight.h"
#include "presentation/hud/hud_effects.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

using namespace engine;

namespace {

constexpr float SETTLE_SECONDS = 0.2f;
constexpr float EFFECT_SECONDS = 1;
constexpr float PAIR_VOLUME = 0.8f;
// Steps to the cells that share a side; diagonal neighbours don't count for ice.
constexpr std::array<CellPos, 4> NEIGHBOURS{{{0, 1}, {-1, 0}, {1, 0}, {0, -1}}};

}  // namespace

REGISTER_COMPONENT(PairClear);

void PairClear::Describe(Fields& fields) {
    fields("board", _board)("gemFlight", _gemFlight)("tildeTemplate", _tildeTemplate);
}

void PairClear::Combine(ZoBoardItem& it1, ZoBoardItem& it2, int score, bool hasLineRemove,
                        Action onComplete) {
    const Vec2 middle = (it1.obj->GetNode().Position() + it2.obj->GetNode().Position()) / 2.f;
    Extensions::Foreach(std::array{&it1, &it2}, [&](int index, ZoBoardItem* item) {
        // The index, 0 for it1 and 1 for it2, also picks the tile's marker in MarkTile.
        ClearTile(*item, index);
        if (index == 0) AnnouncePair(score, hasLineRemove, middle);
    });

    GameManager& manager = GameManager::Ins();
    // The pop-up of the rows shows it.
    if (hasLineRemove) manager.AddSumScore(score);
    if (Play::IsDailyWon()) Kavrin::SetInputBlocker(true);
    // The release hangs on OnKill and the delay is linked to the round, so input comes back even
    // if the round ends within the second.
    tween::Delay(*this, EFFECT_SECONDS, {}).Link(manager.Round()).OnKill(Play::ReleaseInputBlocker);
    // The caller continues after 0.2 s, while the effects of this pair may still be running.
    tween::Delay(*this, SETTLE_SECONDS, std::move(onComplete)).Link(manager.Round());
}

void PairClear::AnnouncePair(int score, bool hasLineRemove, Vec2 middle) {
    // With rows going too, only the sound is played here. The tutorial drops the pop-up but keeps
    // sound and haptics.
    if (!hasLineRemove && !ZoTutorialController::IsTutorialPlaying()) _board->ShowScore(score, middle);
    SoundManager::Instance().Play(SoundManager::SOUND_PAIR_CLEAR, PAIR_VOLUME);
    if (!hasLineRemove) HapticManager::Instance().Play(HapticManager::HTC_MATCH_SUCCESS);
}

void PairClear::ClearTile(ZoBoardItem& item, int index) {
    ZoBoardItemObject& tile = *item.obj;
    InGameHUD& hud = *Handle(_board->GetInGameHUD());
    CheckUnlockIce(item);
    _board->Hints().DisableHint(item);
    _board->Hints().SetEnableChooseFrame(item, false, ChooseFrame::Normal);
    MarkTile(item, index);
    tile.OnCombined();
    tile.SwitchToCombinedState();
    ZoGameAnimation::ZoColorOutNumber(tile.NumberRenderer()).Link(tile.Showing());
    // Bursts are not clipped to the board, and the first tile of a far pair may have been scrolled away.
    if (_board->View().IsNearWindow(item.y, 0)) {
        PlayBurst(_board->Animations().CreateCombinePairParticle(), tile.GetNode().Position(),
                  EFFECT_SECONDS);
    }

    const GameMode mode = GameManager::Ins().CurrenGameMode;
    // The same modes as the bursts in ZoRemoveLine: Score and Block, but not the daily challenge.
    if ((mode == GameMode::Score || mode == GameMode::Block) && !Play::IsDaily()) {
        hud.Effects().SendScoreParticle(tile.GetNode().Position());
    }
    if (tile.IsGem()) _gemFlight->Collect(tile, hud);
}

void PairClear::CheckUnlockIce(const ZoBoardItem& item) {
    for (const CellPos step : NEIGHBOURS) {
        // For a tile at (4, 2) this looks at (4, 3), (3, 2), (5, 2) and (4, 1). A place without a
        // tile gives an empty handle and is skipped.
        const Handle<ZoBoardItem> neighbour = _board->DynamicBoard().Get(item.x + step.x, item.y + step.y);
        if (!neighbour || neighbour->obj->GetTileType() != TileType::Ice) continue;
        neighbour->obj->SetIceNumberToNormal();
        _board->GetInGameHUD()->Effects().BreakIce(neighbour->obj->GetNode().Position());
    }
}

void PairClear::MarkTile(const ZoBoardItem& item, int index) {
    // One marker for each index, cloned on first use and then moved, so the previous pair loses
    // its marks when the next is taken. An index outside the array makes at() throw.
    Handle<Node>& marker = _tildes.at(static_cast<std::size_t>(index));
    if (!marker) marker = _tildeTemplate->Clone(&GetNode());
    marker->SetParent(&item.obj->GetNode());
    // Centres the marker on its new tile, whatever offset it had before the change of parent.
    marker->SetLocalPosition(Vec2(0));
}
