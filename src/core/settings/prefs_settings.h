#pragma once

namespace Sorbel {

/// The framework's own settings, kept in the preference store as "settings_" and the key's name.
struct PrefsSettings {
    enum class Key { Volume, Vibration };

    /// Stores the default of every setting that has no value yet: full volume, vibration on.
    static void Init();

    static bool GetBool(Key key);
    static float GetFloat(Key key);
    static void SetBool(Key key, bool value);
    static void SetFloat(Key key, float value);
};

}  // namespace Sorbel
