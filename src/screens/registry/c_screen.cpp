/*
 * Keeps the registry of full screens and moves between them. GetScreen finds or creates a screen,
 * Show builds its layout, hides the current screen and takes its place, and Back shows the last
 * one pushed. Screens are held by shared pointers, and a removed one lives on until the next
 * Update clears the list.
 */
#include "screens/registry/c_screen.h"

#include <map>
#include <vector>

#include "core/pools/factory.h"
#include "core/resources/resolution_resolver.h"
#include "core/resources/resource_manager.h"
#include "engine/base/log.h"
#include "game/scene/game.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

namespace {

struct ScreenRegistry {
    std::shared_ptr<CScreen> currentScreen;
    std::vector<std::shared_ptr<CScreen>> historyStack;
    std::map<ScreenType, std::shared_ptr<CScreen>> screensDic;
    /// Kept until the next frame, because a screen is often replaced from one of its own methods.
    std::vector<std::shared_ptr<CScreen>> removed;
    bool isSkipPullBack = false;
};

ScreenRegistry& Registry() {
    return engine::Global<ScreenRegistry>();
}

}  // namespace

void CScreen::ForgetScreens() {
    Registry() = {};
}

std::shared_ptr<CScreen> CScreen::GetScreen(ScreenType type, GameMode mode, SubGameMode subMode) {
    auto& screens = Registry().screensDic;
    if (const auto live = screens.find(type); live != screens.end()) return live->second;
    auto screen = Factory<CScreen, GameMode, SubGameMode>::Create(static_cast<int>(type), mode, subMode);
    screen->_sType = type;
    screens[type] = screen;
    return screen;
}

CScreen* CScreen::getCurrentScreen() {
    return Registry().currentScreen.get();
}

bool CScreen::IsCurrent(ScreenType type) {
    const CScreen* current = getCurrentScreen();
    return current && current->_sType == type;
}

void CScreen::RemoveScreen(const CScreen& screen) {
    // Extracting moves the pointer out of the map, so the next GetScreen for this type creates a
    // new instance.
    if (auto entry = Registry().screensDic.extract(screen._sType))
        Registry().removed.push_back(entry.mapped());
}

void CScreen::Back() {
    auto& history = Registry().historyStack;
    if (history.empty() || IsSkipPullBack()) return;
    // Copied before the pop, which would otherwise drop the history's hold on the screen about to
    // be shown.
    const std::shared_ptr<CScreen> previous = history.back();
    history.pop_back();
    // With false, the screen being left is destroyed. After Portal, then Classic shown with push,
    // Back destroys Classic and wakes the Portal layout without another OnInit.
    previous->Show(false);
}

bool& CScreen::IsSkipPullBack() {
    return Registry().isSkipPullBack;
}

void CScreen::Update(float dt) {
    Registry().removed.clear();
    // The local copy keeps the screen alive when OnUpdate itself switches to another one.
    if (const auto current = Registry().currentScreen) current->OnUpdate(dt);
}

engine::Node* CScreen::Show(bool pushCurrentScreen) {
    const std::shared_ptr<CScreen> self = shared_from_this();
    if (!root) {
        engine::LogInfo("Create Screen: " + resourcePath);
        const std::string path = ResolutionResolver::Instance().GetResourceFullPath(resourcePath);
        root = ResourceManager::Instance().LoadResourceGameObject(path).Instantiate(Game::UiLayer1());
        // Nothing has been hidden yet, so after a failed build the previous screen stays current.
        if (!root) return nullptr;
        OnInit();
    }

    if (const auto current = Registry().currentScreen) {
        // Without this return a screen would hide itself, and with no push also destroy the layout
        // it is about to activate.
        if (current == self) return root.Get();
        current->Hide(this, !pushCurrentScreen);
        if (pushCurrentScreen) Registry().historyStack.push_back(current);
    }

    root->SetActive(true);
    Registry().currentScreen = self;
    OnShow();
    Game* game = Game::GetInstance();
    if (game && !ZoTutorialController::IsFirstTutorial()) game->GCCollect();
    return root.Get();
}

void CScreen::Hide(CScreen* nextScreen, bool destroyGameobject) {
    const std::shared_ptr<CScreen> self = shared_from_this();
    OnHide(nextScreen);
    if (!root) return;
    root->SetActive(false);
    if (!destroyGameobject) return;
    OnRelease();
    root->Destroy();
    root = nullptr;
    RemoveScreen(*this);
}
