#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "services/startup/project_init_settings.h"

namespace Sorbel {

/// The start-up object. It runs first, once per run, outlives the splash scene and hosts the components
/// that its modules create.
class Initialiser : public engine::Component {
public:
    static bool IsInititalized();
    static bool IsStartInitialized();
    /// Both null before the first pass.
    static engine::Node* StartupNode();
    static engine::Node* SystemCanvas();

    /// Has nothing to wait for: the first pass signs in to the games service.
    static engine::Routine AuthenticateAsync() { co_return; }

    void Describe(engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void DestroyAsDuplicate() const;

    ProjectInitSettings _initSettings;
    engine::Handle<engine::Node> _systemCanvas;
};

}  // namespace Sorbel
