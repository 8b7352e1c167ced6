/*
 * Starts a pooled effect now or after a delay, and uses a second timer on its node to return it.
 */
#include "presentation/common/burst.h"

#include "engine/draw/particles.h"
#include "engine/tween/tween.h"

void PlayBurst(const Pooled<engine::Particles>& burst, engine::Vec2 position, float seconds, float delay,
               std::optional<int> seed) {
    engine::Node& node = burst->Obj->GetNode();
    node.SetPosition(position);
    const auto play = [&node, seed] {
        node.SetActive(true);
        for (auto* part : node.GetAllInChildren<engine::Particles>()) seed ? part->Play(*seed) : part->Play();
    };
    if (delay > 0) {
        engine::tween::Delay(node, delay, play);
    } else {
        play();
    }
    // Counted from the call: delay 0.5 and seconds 2 give 2.5. The captured pointer keeps the
    // wrapper alive until then.
    engine::tween::Delay(node, delay + seconds, {}).OnKill([burst] { burst->GetBackPool(); });
}
