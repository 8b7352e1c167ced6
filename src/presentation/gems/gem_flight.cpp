/*
 * Sends a copy of a collected gem from its tile to its counter in the top bar, then raises the
 * event that the gem mode listens for. Collect builds the flight with AnimEatGem and hands it to a
 * routine that waits for its end. The copies live on a UI layer outside this component, so it
 * keeps handles to them and destroys those left when it is destroyed itself.
 */
#include "presentation/gems/gem_flight.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "core/haptics/haptic_manager.h"
#include "data/content/gem_collector.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "game/scene/game.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/common/play.h"
#include "presentation/gems/topbar_gem_mode.h"
#include "presentation/hud/hud_effects.h"
#include "presentation/hud/in_game_hud.h"

using namespace engine;

namespace {

constexpr float SWELL = 1.5f;
constexpr float SWELL_SECONDS = 0.3f;
constexpr float HOVER_SECONDS = 0.2f;
constexpr float FLIGHT_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(GemFlight);

void GemFlight::Collect(const ZoBoardItemObject& tile, InGameHUD& hud) {
    StartRoutine(ShowCollected(AnimEatGem(tile, hud)));
}

// Waits for the tween to be inactive rather than completed, so the event also follows a flight
// that was cut short.
Routine GemFlight::ShowCollected(Tween flight) {
    while (flight.IsActive()) co_await NextFrame();
    Kavrin::EventDispatch::RaiseEvent(Play::START_GEM_MODE);
}

Tween GemFlight::AnimEatGem(const ZoBoardItemObject& tile, InGameHUD& hud) {
    const int picture = tile.TileTypeSuffix();
    const TopbarGemMode* bar = hud.topbarGemMode();
    const Image* original = bar ? bar->GetGemImg(picture) : nullptr;
    // Past this test the bar is known to exist as well, since the picture can only come from it.
    if (!original) return {};

    Node& gem = original->GetNode().Clone(Game::UiLayer3());
    gem.Get<Image>()->SetAlpha(1);
    gem.SetPosition(tile.GetNode().Position());
    // Drops the handles of gems already gone, so the list does not grow with every gem collected.
    std::erase(_listGemEffect, nullptr);
    _listGemEffect.emplace_back(gem);

    const Vec2 swollen = SwollenWithinBoard(gem);
    const Vec2 target = bar->GetGemPos(picture);
    const auto land = [&hud, target, picture] {
        HapticManager::Instance().Play(HapticManager::HTC_GEM_COLLECT);
        hud.Effects().BurstGem(target, Play::Gems().GetColorForAnim(picture));
        SoundManager::Instance().Play(ZoGameBoardUI::LastGemSoundEffect()
                                          ? SoundManager::SOUND_LAST_GEM_COLLECTED
                                          : SoundManager::SOUND_GEM_COLLECTED);
    };
    // Both scales are worked out here, before anything moves, so the last one returns the gem to
    // its first size. The whole flight takes 0.3 + 0.2 + 0.5 = 1 second, and the copy is destroyed
    // on kill, whether it landed or not.
    return Sequence(gem)
        .Append(tween::Scale(gem, gem.LocalScale() * SWELL, SWELL_SECONDS).SetEase(Ease::InOutCirc))
        .Join(tween::Move(gem, swollen, SWELL_SECONDS).SetEase(Ease::InOutCirc))
        .AppendInterval(HOVER_SECONDS)
        .Append(tween::Move(gem, target, FLIGHT_SECONDS).SetEase(Ease::InQuad))
        .Join(tween::Scale(gem, gem.LocalScale(), FLIGHT_SECONDS).SetEase(Ease::InQuad))
        .AppendCallback(Guarded(hud, land))
        .OnKill([&gem] { gem.Destroy(); });
}

// Shifts the gem sideways so that it stays on the board when swollen. With a board from -4 to 4
// and a gem 1 wide, half is 1 * 1.5 / 2 = 0.75, so a gem at 3.8 moves to 3.25.
Vec2 GemFlight::SwollenWithinBoard(const Node& gem) const {
    const Vec2 at = gem.Position();
    if (!_bounds) return at;
    const float half = gem.WorldRect().Width() * SWELL / 2;
    const Rect board = _bounds->WorldRect();
    // On a board narrower than the swollen gem the lower limit would pass the upper one, which
    // std::clamp does not allow.
    if (board.Width() < 2 * half) return at;
    return {std::clamp(at.x, board.min.x + half, board.max.x - half), at.y};
}

void GemFlight::Describe(Fields& fields) {
    fields("bounds", _bounds);
}

void GemFlight::OnDestroy() {
    // The list is emptied before the loop, so nothing set off by a destruction can change it
    // during the walk.
    for (const Handle<Node>& gem : std::exchange(_listGemEffect, {})) {
        if (gem) gem->Destroy();
    }
}
