#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
}

namespace platform {

/// The root of a stand-in's full screen, which pauses the game as another app would.
class SystemScreen : public engine::Component {
public:
    /// Null when the layout is wrong.
    template <class Screen = SystemScreen>
    static Screen* Open(std::string_view layout) {
        return dynamic_cast<Screen*>(OpenLayout(layout));
    }

    void Close();
    void Describe(engine::Fields& fields) override;

    /// Runs after the game has been resumed, when the screen is already gone.
    engine::Action onClosed;

protected:
    void OnCreate() override;

private:
    static SystemScreen* OpenLayout(std::string_view layout);

    engine::Handle<engine::Button> _btnClose;
    bool _closing = false;
};

}  // namespace platform
