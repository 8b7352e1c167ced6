#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/frame_time.h"
#include "engine/base/globals.h"
#include "engine/base/signal.h"
#include "engine/scene/scene.h"

namespace engine {

/// One run of the application: its globals, its scene, its life cycle and the order of a frame.
/// It needs no window; whoever makes it calls RunFrame sixty times a second, or as fast as a test likes.
class Runtime final : public Globals {
public:
    explicit Runtime(std::shared_ptr<Clock> clock = std::make_shared<SystemClock>());
    ~Runtime() override;

    static Runtime& Current();

    /// OnFrame, start hooks, fixed step, input, update, routines, tweens, late update, layout,
    /// end-of-frame routines, destruction, scene replacement.
    void RunFrame();
    /// Raised first in every frame in which the game is not paused: for pumping the platform.
    Signal<> OnFrame;
    /// Raised before that, and behind an overlay too: for what a phone goes on doing for a paused game.
    Signal<> OnBackgroundFrame;

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    /// Delivers focus lost, pause and quit, then destroys the scene.
    void Quit();
    bool IsPaused() const { return _deliveredPaused; }
    bool IsQuitting() const { return _quitting; }
    /// Raised before the components' hooks, for listeners that are not components.
    Signal<bool> OnFocusChanged;
    Signal<bool> OnPauseChanged;
    Signal<> OnQuitting;

    /// A canvas above everything that the game draws, kept across scenes: for what a phone's system
    /// would show, such as a banner, a notification or a short message.
    Node& SystemLayer();
    /// Shows the layout at `path` as another application's full screen: the game loses focus and is paused
    /// until it closes. Only its own components are updated and take input; tweens and routines stand still,
    /// so it counts time in OnUpdate. Null when the layout is wrong.
    Node* OpenOverlay(std::string_view path);
    /// At the end of the frame: destroys it, resumes the game if it was the last, then calls `onClosed`.
    void CloseOverlay(Node& overlay, Action onClosed = {});
    /// Null when there is none.
    Node* TopOverlay() const;

    /// Whether the program was started with --debug.
    bool debug = false;

private:
    struct Overlay {
        Handle<Node> root;
        bool closing = false;
        Action onClosed;
    };

    void RunGameFrame();
    void RunOverlayFrame(Node& overlay);
    void FlushOverlays();
    void DeliverLifeCycle();

    Scene* _scene;
    Handle<Node> _systemLayer;
    std::vector<Overlay> _overlays;
    bool _focused = true;
    bool _paused = false;
    bool _deliveredFocused = true;
    bool _deliveredPaused = false;
    bool _quitting = false;
};

}  // namespace engine
