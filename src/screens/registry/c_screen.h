#pragma once

#include <memory>
#include <string>

#include "data/types/game_mode.h"
#include "engine/base/object.h"
#include "engine/scene/node.h"
#include "screens/registry/screen_type.h"

/// The base of the full screens, of which the main scene shows one at a time, and their registry:
/// one live instance per type, the current screen and a history of screens left with "push".
class CScreen : public engine::Object, public std::enable_shared_from_this<CScreen> {
public:
    static void RegisterScreenFactory();
    /// Drops the screens of an earlier main scene, whose layouts went with it.
    static void ForgetScreens();
    /// The live screen of that type (the modes are then ignored), or else a new one.
    /// Throws std::invalid_argument for a type that was never registered.
    static std::shared_ptr<CScreen> GetScreen(ScreenType type, GameMode mode = GameMode::Classic,
                                              SubGameMode subMode = SubGameMode::None);
    /// The screen shown last, even when it has been hidden since; null before the first.
    static CScreen* getCurrentScreen();
    static bool IsCurrent(ScreenType type);
    static void RemoveScreen(const CScreen& screen);
    /// Returns to the screen on top of the history.
    static void Back();
    /// While set, Back does nothing.
    static bool& IsSkipPullBack();
    static void Update(float dt);

    /// Builds the layout if need be and makes this the current screen. The screen that it replaces is
    /// kept in the history or else destroyed. Null when the layout is wrong.
    engine::Node* Show(bool pushCurrentScreen);
    void Hide(CScreen* nextScreen, bool destroyGameobject);
    virtual void Hide(bool isDestroy) { Hide(nullptr, isDestroy); }

    ScreenType SType() const { return _sType; }

    virtual void OnReconnect() {}
    /// For a screen that becomes current again without being rebuilt. The registry never calls it.
    virtual void OnShowAction() {}

protected:
    /// `path` is below the resolution folder: "screens/portal_screen".
    explicit CScreen(std::string path = {}) : resourcePath(std::move(path)) {}

    /// Once, after the layout was built.
    virtual void OnInit() = 0;
    /// Before the layout is destroyed.
    virtual void OnRelease() = 0;
    virtual void OnShow() = 0;
    /// Also runs for a screen that is already hidden or destroyed.
    virtual void OnHide(CScreen* nextScreen) = 0;
    virtual void OnUpdate(float dt) = 0;

    std::string resourcePath;
    /// Empty until the first show and after the screen was destroyed.
    engine::Handle<engine::Node> root;

private:
    ScreenType _sType = ScreenType::PortalScreen;
};
