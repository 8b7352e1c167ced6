#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "screens/ui_fwd.h"

/// The splash scene: loads the records and the saved packs, waits a bounded time for the consent answer,
/// starts the notifications, and replaces itself with the main scene.
class SplashScreen : public engine::Component {
public:
    /// The interface level in an operating system's description: the three characters after its first "-".
    static std::optional<int> InterfaceLevel(std::string_view operatingSystem);

    // Where the stages of the stand-alone tutorial lead when they end or are skipped.
    static void LoadMainScene();
    static void SkipTutorialToMainScene();

    /// The start-up of systems with a tracking prompt, which this one is not: nothing starts it.
    engine::Routine DoSplash();
    static engine::Routine RequestAuthorization() { co_await engine::NextFrame(); }
    void DidBecomeActive() { _canShowATT = true; }

    void Describe(engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine DoSplashIE();
    engine::Routine WaitForConsentIE(float counter);
    /// Fills the bar, and halfway there starts the notifications.
    engine::Routine FinishIE(float seconds, bool askForPermission);

    engine::Handle<engine::Image> _loadingBar;
    engine::Handle<engine::Label> _txtVersion;
    /// Counts towards the two seconds that the consent answer is given.
    float _minTimeStayInLogo = 0;
    /// The journey packs are ready, or have had their time.
    bool _isDownloadedBundle = false;
    bool _canShowATT = false;
};
