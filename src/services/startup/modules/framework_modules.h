/*
 * Declares modules whose public fields are their settings. A new module starts with the values
 * given here, then the asset is read into it through Describe, and CreateComponent uses the
 * result. The list's reader creates a module by its class name and without arguments, so a class
 * name is part of the asset's format and the constructors take none.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/layout/prefab.h"
#include "services/startup/init_module.h"

/// The start-up modules of the framework's own pieces.
namespace Sorbel {

// Declared only: a shared_ptr member can hold an incomplete type, but code that creates or reads
// the settings needs the full one.
struct AudioSettings;

// FrameRateInitModule casts an enumerator straight to its rate, so each value must equal its
// number. A new rate also has to be let through by ReadField.
enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

/// Comes first in the list, before anything starts a tween.
class TweenInitModule final : public InitModule {
public:
    TweenInitModule() : InitModule("Tween") {}
    void CreateComponent(Initialiser& initialiser) override;
    void Describe(engine::Fields& fields) override;

    // These three counts go to Tween::Init in this order; as they are all ints, a swap would still
    // compile.
    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;
    bool enableSystemLogs = false;
};

// Has no settings, so it leaves Describe as inherited.
class PrefsInitModule final : public InitModule {
public:
    PrefsInitModule() : InitModule("Prefs Settings") {}
    void CreateComponent(Initialiser& initialiser) override;
};

class AudioControllerInitModule final : public InitModule {
public:
    AudioControllerInitModule() : InitModule("Audio Controller") {}
    void CreateComponent(Initialiser& initialiser) override;
    void Describe(engine::Fields& fields) override;

    std::shared_ptr<AudioSettings> audioSettings;
    bool playRandomMusic = true;
};

class FloatingMessageInitModule final : public InitModule {
public:
    FloatingMessageInitModule() : InitModule("Floating Message") {}
    void CreateComponent(Initialiser& initialiser) override;
    void Describe(engine::Fields& fields) override;

    engine::Prefab canvas;
};

/// Instantiates layouts under the start-up object.
class PrefabInitModule final : public InitModule {
public:
    PrefabInitModule() : InitModule("Custom Prefab Initialization") {}
    void CreateComponent(Initialiser& initialiser) override;
    void Describe(engine::Fields& fields) override;

    // Instantiated in this order; a layout listed twice is instantiated twice.
    std::vector<engine::Prefab> prefabs;
};

/// Initialises configuration assets, named by their type.
class ScriptableObjectInitModule final : public InitModule {
public:
    ScriptableObjectInitModule() : InitModule("Scriptable Object Initialization") {}
    void CreateComponent(Initialiser& initialiser) override;
    void Describe(engine::Fields& fields) override;

    std::vector<std::string> initObjects;
};

class FrameRateInitModule final : public InitModule {
public:
    FrameRateInitModule() : InitModule("Frame Rate Manager") {}
    void CreateComponent(Initialiser& initialiser) override;
    void Describe(engine::Fields& fields) override;

    /// Follows the screen's refresh rate.
    bool setFrameRateAutomatically = false;
    // Ignored while setFrameRateAutomatically is set.
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
};

/// Written as its number.
void ReadField(const engine::FieldValue& value, AllowedFrameRates& rate);

}  // namespace Sorbel
