/*
 * Plays the pooled score, spark, ice and gem effects of a game screen. Each burst takes a copy
 * from its pool, places it and lets PlayBurst run it for a given time. The spark also carries
 * control: its arrival makes the HUD refresh the running score.
 */
#include "presentation/hud/hud_effects.h"

#include "core/audio/sound_manager.h"
#include "core/haptics/haptic_manager.h"
#include "core/log/game_log.h"
#include "core/widgets/particle_controller.h"
#include "engine/draw/particles.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/label.h"
#include "game/flow/game_manager.h"
#include "presentation/board/zo_game_animation.h"
#include "presentation/common/burst.h"
#include "presentation/gems/topbar_gem_mode.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/hud/top_bar.h"

using namespace engine;

namespace {

constexpr Vec2 SCORE_RISE{0, 1};
constexpr float SPARK_DELAY = 0.5f;
constexpr float SHORTEST_FLIGHT = 0.55f;
constexpr float LONGEST_FLIGHT = 1.3f;
// The squared distance up to which a flight is the shortest.
constexpr float NEAR_SQUARED = 65;
constexpr float ICE_SECONDS = 3;
constexpr int ICE_SEEDS = 10000;
constexpr float GEM_BURST_SECONDS = 2;
constexpr size_t WIDE_BAR_SLOTS = 3;

}  // namespace

REGISTER_COMPONENT(HudEffects);

void HudEffects::Describe(Fields& fields) {
    fields("hud", _hud)("scoreAnimTemplate", _scoreAnimTemplate)("scoreParticleSystem", _scoreParticleSystem);
    fields("iceParticleSystem", _iceParticleSystem)("gemBurst", _gemBurst);
    fields("gemParticleSystem", _gemParticleSystem);
}

void HudEffects::ShowScore(int score, Vec2 position, Action onDone) {
    if (!ZoGameAnimation::ShowsScore(score)) return;
    const Pooled<Label> label = SetupScoreAnimationPool();
    // The label is held by the callback and returned on kill, so an animation that is cut short
    // gives it back too. It is back in the pool before onDone runs.
    ZoGameAnimation::ZoScoreAnimation(*label->Obj, score, position, position + SCORE_RISE)
        .OnKill([label, onDone = std::move(onDone)] {
            label->GetBackPool();
            if (onDone) onDone();
        });
}

void HudEffects::SendScoreParticle(Vec2 from) {
    if (!_hud->GetTopBar()) return;
    const Vec2 to = _hud->GetTopBar()->GetPositionScoreHolder();
    // Flight time grows with the squared distance, which spares a square root: 65 or less gives
    // 0.55 s, 130 gives 1.1 s, and from about 154 on it stays at 1.3 s.
    const float squared = glm::dot(to - from, to - from);
    const float seconds =
        std::clamp(squared * SHORTEST_FLIGHT / NEAR_SQUARED, SHORTEST_FLIGHT, LONGEST_FLIGHT);
    GameLog::LogI(Format("positionScoreHolder={0}", squared));

    const Pooled<Particles> spark = SetupUIParticlePool();
    PlayBurst(spark, from, seconds, SPARK_DELAY);
    // Waits as long as the delay given to the burst. The score therefore changes 1.05 to 1.8
    // seconds after the call, for the mode that is current by then.
    tween::Move(spark->Obj->GetNode(), to, seconds)
        .SetDelay(SPARK_DELAY)
        .SetEase(Ease::InQuad)
        .OnComplete([this] { _hud->UpdateScoreIngame(GameManager::Ins().CurrenGameMode); });
}

void HudEffects::BreakIce(Vec2 position) {
    // A random seed for each break varies the shards from one to the next.
    PlayBurst(GetUIIceParticlePool(), position, ICE_SECONDS, 0, Global<Random>().Range(0, ICE_SEEDS));
    SoundManager::Instance().Play(SoundManager::SOUND_ICE_EXPLOSION);
    // Twice, to be felt above the pair's own tap.
    HapticManager::Instance().Play(HapticManager::HTC_NUMBER_SELECT);
    HapticManager::Instance().Play(HapticManager::HTC_NUMBER_SELECT);
}

void HudEffects::BurstGem(Vec2 position, Color color) {
    const Pooled<Particles> burst = _gemBurstPool.Take(_gemBurst);
    Node& node = burst->Obj->GetNode();
    // Switched on first, so that a new copy's controller finds the effects that are to play.
    node.SetActive(true);
    // A pooled copy may still have the colour of its last use, so the colour is set on every
    // burst.
    node.GetOrAdd<ParticleController>().SetColor(color);
    PlayBurst(burst, position, GEM_BURST_SECONDS);
}

void HudEffects::CelebrateGems() {
    if (!_gemParticleSystem || !_hud->topbarGemMode()) return;
    // Two gem slots play child 0, three or more play child 1.
    const bool wide = _hud->topbarGemMode()->GetAllGemUI().size() >= WIDE_BAR_SLOTS;
    Handle(_gemParticleSystem->Child(wide ? 1 : 0).Get<Particles>())->Play();
}
