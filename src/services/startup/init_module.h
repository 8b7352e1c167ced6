#pragma once

#include <string>
#include <utility>

namespace engine {
class Fields;
}

namespace Sorbel {

class Initialiser;

/// One entry of the start-up list: the settings of a service, and how to bring it up.
class InitModule {
public:
    explicit InitModule(std::string name = "Default Module") : moduleName(std::move(name)) {}
    virtual ~InitModule() = default;

    /// The first pass, while the start-up object is being created.
    virtual void CreateComponent(Initialiser& initialiser) = 0;
    /// The second pass, once every object of the scene exists.
    virtual void StartInit(Initialiser& /*initialiser*/) {}
    virtual void Describe(engine::Fields& /*fields*/) {}

    std::string moduleName;
};

}  // namespace Sorbel
