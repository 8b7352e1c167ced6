/*
 * Drops gems one after another from a routine and reports once they have had time to settle. Each
 * gem is a child of this node with its own spin, fall and lifetime, so the routine keeps no list
 * of them. Disabling the component destroys the gems still there.
 */
#include "screens/results/gem_rain.h"

#include "data/records/user_profile_data.h"
#include "engine/base/format.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "game/flow/global_variables.h"
#include "presentation/gems/gem_ui.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(GemRain);

namespace {

constexpr int FOLLOWING_GEMS = 10;
constexpr float DROP_INTERVAL = 0.2f;
constexpr float SETTLE_SECONDS = 2;
constexpr float START_Y = 18.8f;
constexpr float FIRST_LEFT = -5;
constexpr float LEFT = -6;
constexpr float RIGHT = 7;
constexpr float MAX_SCALE = 2.5f;
constexpr float HALF_TURN_SECONDS = 2;
constexpr float LIFE_SECONDS = 7;

}  // namespace

void GemRain::Describe(engine::Fields& fields) {
    fields("_GemPrefab", _gemPrefab)("fallDistance", _fallDistance)("fallSeconds", _fallSeconds);
}

void GemRain::Play(engine::Action onSettled) {
    StartRoutine(RecusiveGemFallDown(std::move(onSettled)));
}

void GemRain::OnDisable() {
    for (engine::Node* gem : GetNode().Children()) gem->Destroy();
}

// The action is taken by value, so the coroutine owns it across its waits.
engine::Routine GemRain::RecusiveGemFallDown(engine::Action onSettled) {
    SetupGemFallDown(FIRST_LEFT, 0);
    for (int index = 0; index < FOLLOWING_GEMS; ++index) {
        co_await engine::WaitSeconds(DROP_INTERVAL);
        // Even turns fall between -6 and 0, odd ones between 0 and 7. The first gem also falls on
        // the left, so the first two share that side.
        const bool left = index % 2 == 0;
        SetupGemFallDown(left ? LEFT : 0, left ? 0 : RIGHT);
    }
    co_await engine::WaitUnscaledSeconds(SETTLE_SECONDS);
    onSettled();
}

void GemRain::SetupGemFallDown(float minPos, float maxPos) {
    auto* gem = _gemPrefab.Instantiate<GemUI>(&GetNode());
    if (!gem) return;
    auto& random = engine::Global<engine::Random>();
    engine::Node& node = gem->GetNode();
    node.SetPosition({random.Range(minPos, maxPos), START_Y});
    node.SetLocalScale(random.Range(1.f, MAX_SCALE));

    const int first = Kavrin::UserProfileData::Ins().GetCurrentGemSpriteIndex();
    const auto kinds = static_cast<int>(GlobalVariables::Instance().GetLevelTargetGemAmount().size());
    gem->SetAmountVisible(false);
    // With a first picture of 4 and three target kinds, the bounds passed are 4 and 7.
    gem->SetGemSprite(random.Range(first, first + kinds), true);
    engine::LogInfo(engine::Format("Gem falls from x = {0:F2}", node.Position().x));

    tween::Rotate(node, 180, HALF_TURN_SECONDS).SetEase(engine::Ease::Linear).SetLoops(-1);
    // The start was set in world space, so the fall is measured from the resulting local height.
    tween::LocalMoveY(node, node.LocalPosition().y - _fallDistance, _fallSeconds)
        .SetEase(engine::Ease::InQuad);
    // Counted from the gem's own drop; a fall set longer than 7 s would be cut short.
    tween::Delay(node, LIFE_SECONDS, [&node] { node.Destroy(); });
}
