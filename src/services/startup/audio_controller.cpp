/*
 * Describes the audio settings' fields for loading and sets up the controller from them, with the
 * volume and vibration choices taken from the stored preferences.
 */
#include "services/startup/audio_controller.h"

#include "core/log/game_log.h"
#include "core/settings/prefs_settings.h"
#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace Sorbel {

void Vibrations::Describe(engine::Fields& fields) {
    fields("shortVibration", shortVibration)("longVibration", longVibration);
}

void AudioSettings::Describe(engine::Fields& fields) {
    fields("music", music)("sounds", sounds)("vibrations", vibrations);
}

void AudioController::Init(std::shared_ptr<const AudioSettings> audioSettings, engine::Node& target) {
    // The settings pointer doubles as the mark of a finished set-up. A null argument leaves it
    // empty, so a later call with real settings still works.
    if (settings) {
        GameLog::LogI("[Audio Controller]: Module already exists!");
        return;
    }
    if (!audioSettings) {
        engine::LogError(
            "[AudioController]: Audio Settings is NULL! "
            "Please assign audio settings scriptable on Audio Controller script.");
        return;
    }
    settings = std::move(audioSettings);
    musicClips = {settings->music.gameMusic};
    // Tops the list up to four sources, all on the target node.
    while (std::ssize(sources) < AUDIO_SOURCES_AMOUNT)
        sources.emplace_back(target.Add<engine::AudioSource>());
    vibrationEnabled = PrefsSettings::GetBool(PrefsSettings::Key::Vibration);
    volume = PrefsSettings::GetFloat(PrefsSettings::Key::Volume);
}

}  // namespace Sorbel
