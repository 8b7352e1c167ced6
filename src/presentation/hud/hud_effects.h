#pragma once

#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/draw/particles.h"
#include "engine/ui/label.h"
#include "presentation/common/effect_pool.h"
#include "presentation/common/engine_fwd.h"

class InGameHUD;

/// The effects drawn above the board and the top bar. Positions are in the world.
class HudEffects : public engine::Component {
public:
    Pooled<engine::Label> SetupScoreAnimationPool() { return _scoreAnimationPool.Take(_scoreAnimTemplate); }
    Pooled<engine::Particles> SetupUIParticlePool() { return _uiParticlePool.Take(_scoreParticleSystem); }
    Pooled<engine::Particles> GetUIIceParticlePool() { return _uiIceParticlePool.Take(_iceParticleSystem); }

    /// In gem mode and for 0 nothing shows and `onDone` is not run.
    void ShowScore(int score, engine::Vec2 position, engine::Action onDone);
    /// A spark that flies to the running score, which is refreshed when it arrives.
    void SendScoreParticle(engine::Vec2 from);
    void BreakIce(engine::Vec2 position);
    void BurstGem(engine::Vec2 position, engine::Color color);
    /// Sparkles over the whole gem bar.
    void CelebrateGems();

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<InGameHUD> _hud;
    engine::Handle<engine::Label> _scoreAnimTemplate;
    engine::Handle<engine::Particles> _scoreParticleSystem;
    engine::Handle<engine::Particles> _iceParticleSystem;
    engine::Handle<engine::Particles> _gemBurst;
    /// Its two children are the effects for a narrow and for a wide gem bar.
    engine::Handle<engine::Node> _gemParticleSystem;
    EffectPool<engine::Label> _scoreAnimationPool;
    EffectPool<engine::Particles> _uiParticlePool;
    EffectPool<engine::Particles> _uiIceParticlePool;
    EffectPool<engine::Particles> _gemBurstPool;
};
