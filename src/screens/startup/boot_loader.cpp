/*
 * OnStart sets the bar's fill, the icon's pulse and the backup check going side by side, and the
 * named scene is loaded after a fixed wait. The backup check gets an empty callback, so its end
 * does not move the scene change.
 */
#include "screens/startup/boot_loader.h"

#include "core/log/game_log.h"
#include "data/packs/journey_bundle_manager.h"
#include "engine/base/globals.h"
#include "engine/base/random.h"
#include "engine/layout/binding.h"
#include "engine/scene/scene.h"
#include "engine/tween/shortcuts.h"

namespace tween = engine::tween;

namespace Kavrin {

REGISTER_COMPONENT(BootLoader);

namespace {

constexpr int FULL_WIDTH = 625;
constexpr float FIRST_FILL_SECONDS = 2;
constexpr float LAST_FILL_SECONDS = 1;
constexpr float TIMEOUT = 4;
constexpr float PULSE = 0.05f;
constexpr float PULSE_SECONDS = 0.2f;

}  // namespace

void BootLoader::Describe(engine::Fields& fields) {
    fields("_sceneGameplay", _sceneGameplay)("_progressFill", _progressFill)("_icon", _icon);
}

void BootLoader::OnStart() {
    // Integer arithmetic: a draw of 50 gives 50 * 625 / 100 = 312. Multiplying before dividing
    // matters, since 50 / 100 alone would be 0.
    const int partWidth = engine::Global<engine::Random>().Range(40, 60) * FULL_WIDTH / 100;
    const float height = _progressFill->SizeDelta().y;
    engine::Sequence(*this)
        .Append(tween::SizeDelta(*_progressFill, {partWidth, height}, FIRST_FILL_SECONDS))
        .Append(tween::SizeDelta(*_progressFill, {FULL_WIDTH, height}, LAST_FILL_SECONDS));
    tween::PunchScale(*_icon, engine::Vec2(PULSE), PULSE_SECONDS).SetLoops(-1);
    StartRoutine(LoadIE());
}

// The bar is full before the time-out, which alone ends the wait.
engine::Routine BootLoader::LoadIE() {
    JourneyBundleManager::Instance().CheckDataBackup([] {});
    // Measured in unscaled time, so a changed time scale does not stretch or shorten the wait.
    co_await engine::WaitUnscaledSeconds(TIMEOUT);
    GameLog::LogI("Loader: Load bundle time out 4s");
    engine::Scene::Current().Load(_sceneGameplay);
}

}  // namespace Kavrin
