/*
 * Turns the framework's entries of the start-up list into running pieces. The list's reader fills
 * a module through Describe, whose strings are the keys in the asset, and the start-up pass then
 * calls CreateComponent, which hands the fields over. Tween, floating messages and custom layouts
 * go onto or under the start-up object's node; preferences, audio and the frame rate are set up
 * through a static call or a global instead.
 */
#include "services/startup/modules/framework_modules.h"

#include "core/settings/prefs_settings.h"
#include "core/tween/tween.h"
#include "core/widgets/floating_message.h"
#include "engine/assets/fields.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "services/startup/audio_controller.h"
#include "services/startup/initialiser.h"

namespace Sorbel {

void TweenInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.GetNode().Add<Tween>().Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount,
                                            enableSystemLogs);
}

void TweenInitModule::Describe(engine::Fields& fields) {
    fields("tweensUpdateCount", tweensUpdateCount)("tweensFixedUpdateCount", tweensFixedUpdateCount);
    fields("tweensLateUpdateCount", tweensLateUpdateCount)("enableSystemLogs", enableSystemLogs);
}

void PrefsInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    PrefsSettings::Init();
}

void AudioControllerInitModule::CreateComponent(Initialiser& initialiser) {
    engine::Global<AudioController>().Init(audioSettings, initialiser.GetNode());
}

void AudioControllerInitModule::Describe(engine::Fields& fields) {
    fields("audioSettings", audioSettings)("playRandomMusic", playRandomMusic);
}

void FloatingMessageInitModule::CreateComponent(Initialiser& initialiser) {
    // The instantiated layout may yield no FloatingMessage, in which case Init is skipped without
    // a log entry.
    if (auto* message = canvas.Instantiate<FloatingMessage>(&initialiser.GetNode())) message->Init();
}

void FloatingMessageInitModule::Describe(engine::Fields& fields) {
    fields("canvas", canvas);
}

void PrefabInitModule::CreateComponent(Initialiser& initialiser) {
    for (const engine::Prefab& prefab : prefabs) {
        // An empty entry costs only itself: the error is logged and the loop goes on to the next
        // layout.
        if (prefab) {
            prefab.Instantiate(&initialiser.GetNode());
        } else {
            engine::LogError("[Initialiser]: Custom prefab can't be null!");
        }
    }
}

void PrefabInitModule::Describe(engine::Fields& fields) {
    fields("prefabs", prefabs);
}

void ScriptableObjectInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    for (const std::string& name : initObjects) {
        // The one asset with a step of its own; the others are ready once they are loaded.
        if (name == "PrefsSettings") {
            // The same call as in PrefsInitModule, so an asset that lists both runs it twice.
            PrefsSettings::Init();
        } else {
            engine::LogError("[Initialiser]: Object " + name + " should implement IInitialized interface!");
        }
    }
}

void ScriptableObjectInitModule::Describe(engine::Fields& fields) {
    fields("initObjects", initObjects);
}

void FrameRateInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    engine::ScreenInfo& screen = engine::Screen();
    // An enumerator's value is its rate, so Rate60 gives 60. The refresh rate is read once, when
    // this runs.
    screen.targetFrameRate =
        setFrameRateAutomatically ? screen.refreshRate : static_cast<int>(defaultFrameRate);
}

void FrameRateInitModule::Describe(engine::Fields& fields) {
    fields("setFrameRateAutomatically", setFrameRateAutomatically);
    fields("defaultFrameRate", defaultFrameRate)("batterySaveFrameRate", batterySaveFrameRate);
}

void ReadField(const engine::FieldValue& value, AllowedFrameRates& rate) {
    const long long number = value.AsInteger();
    // The check is made on the wide number, before the cast: narrowed to a 32-bit int first,
    // 4294967356 would become 60 and pass.
    if (number != 30 && number != 60 && number != 90 && number != 120)
        value.Fail("expected 30, 60, 90 or 120");
    rate = static_cast<AllowedFrameRates>(number);
}

}  // namespace Sorbel
