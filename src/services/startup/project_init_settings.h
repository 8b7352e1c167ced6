#pragma once

#include <memory>
#include <vector>

#include "services/startup/init_module.h"

namespace engine {
class FieldValue;
}

namespace Sorbel {

/// The asset that lists the start-up modules in their order.
struct ProjectInitSettings {
    std::vector<std::shared_ptr<InitModule>> initModules;

    /// A missing entry, or one that fails, is logged; the others still run.
    void Init(Initialiser& initialiser) const;
    void StartInit(Initialiser& initialiser) const;

    void Describe(engine::Fields& fields);
};

/// A module is written {"ClassName": {its fields}}.
void ReadField(const engine::FieldValue& value, std::shared_ptr<InitModule>& module);

}  // namespace Sorbel
