/*
 * Passes each read and write straight to the preference store and keeps no copy. Switches are
 * stored as the integers 1 and 0.
 */
#include "core/settings/prefs_settings.h"

#include "engine/base/format.h"
#include "engine/base/globals.h"
#include "platform/preferences.h"

namespace Sorbel {
namespace {

platform::Preferences& Store() {
    return engine::Service<platform::Preferences>();
}

// Volume becomes "settings_Volume", so renaming an enumerator loses touch with values already
// stored.
std::string NameOf(PrefsSettings::Key key) {
    return engine::Format("settings_{0}", key);
}

}  // namespace

void PrefsSettings::Init() {
    // The check keeps a stored choice from being overwritten when Init runs again.
    if (!Store().HasKey(NameOf(Key::Volume))) SetFloat(Key::Volume, 1);
    if (!Store().HasKey(NameOf(Key::Vibration))) SetBool(Key::Vibration, true);
}

bool PrefsSettings::GetBool(Key key) {
    // A missing value reads as true, in line with Init; a stored number other than 1 reads as
    // false.
    return Store().GetInt(NameOf(key), 1) == 1;
}

float PrefsSettings::GetFloat(Key key) {
    return Store().GetFloat(NameOf(key), 1);
}

void PrefsSettings::SetBool(Key key, bool value) {
    Store().SetInt(NameOf(key), value ? 1 : 0);
}

void PrefsSettings::SetFloat(Key key, float value) {
    Store().SetFloat(NameOf(key), value);
}

}  // namespace Sorbel
