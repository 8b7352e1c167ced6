/*
 * Reads the list of start-up modules from its asset and runs it in two passes. ReadField creates a
 * module by class name and fills it; Init calls CreateComponent on the entries in list order, and
 * StartInit gives the same entries a turn of their own in the same order.
 */
#include "services/startup/project_init_settings.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "services/startup/modules/framework_modules.h"
#include "services/startup/modules/service_modules.h"

namespace Sorbel {
namespace {

// A new module of the class with that name, or null.
template <class Module, class... Others>
std::shared_ptr<InitModule> CreateOneOf(std::string_view className) {
    // Tries the classes one by one: "PrefsInitModule" fails against TweenInitModule and matches on
    // the next call. A new module class has to be added to the list in ReadField to be found.
    if (engine::ShortTypeName(typeid(Module)) == className) return std::make_shared<Module>();
    if constexpr (sizeof...(Others) > 0) return CreateOneOf<Others...>(className);
    return nullptr;
}

}  // namespace

void ProjectInitSettings::Init(Initialiser& initialiser) const {
    for (const auto& module : initModules) {
        if (module) {
            engine::RunLogged([&] { module->CreateComponent(initialiser); });
        } else {
            engine::LogError("[Initialiser]: An entry of the module list is missing");
        }
    }
}

void ProjectInitSettings::StartInit(Initialiser& initialiser) const {
    for (const auto& module : initModules) {
        // Missing entries are passed over silently, as Init logs them.
        if (module) engine::RunLogged([&] { module->StartInit(initialiser); });
    }
}

void ProjectInitSettings::Describe(engine::Fields& fields) {
    fields("initModules", initModules);
}

void ReadField(const engine::FieldValue& value, std::shared_ptr<InitModule>& module) {
    // Cleared first, so a null value leaves null and not an earlier module.
    module.reset();
    if (value.IsNull()) return;
    const std::vector<std::string_view> keys = value.Keys();
    if (keys.size() != 1) value.Fail("expected one module");
    module =
        CreateOneOf<TweenInitModule, PrefsInitModule, AudioControllerInitModule, FloatingMessageInitModule,
                    PrefabInitModule, ScriptableObjectInitModule, FrameRateInitModule, AdsManagerInitModule,
                    FirebaseInitModule, AdjustInitModule, FacebookInitModule, FirebaseDynamicLinksInitModule,
                    FirebaseMessagesInitModule, AppsFlyerInitModule, OneSignalInitModule>(keys.front());
    if (!module) value.Fail("unknown module \"" + std::string(keys.front()) + '"');
    // Describe is virtual, so the fields read are those of the class just created.
    engine::Fields::Read(*value.Member(keys.front()), *module);
}

}  // namespace Sorbel
