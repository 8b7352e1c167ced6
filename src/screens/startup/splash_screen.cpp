/*
 * The start runs on two tracks that meet at _isDownloadedBundle. OnCreate initialises the profile
 * and starts DoSplashIE, which fills the bar in two parts with the consent wait between them.
 * OnStart asks for the saved packs and sets the flag when they are ready or when their time is up.
 * FinishIE loads the main scene once its own fill is over and the flag is set.
 */
#include "screens/startup/splash_screen.h"

#include <charconv>

#include "core/log/game_log.h"
#include "core/scenes/scene_loader.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "data/packs/journey_bundle_manager.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/user_profile_data.h"
#include "engine/base/frame_time.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/label.h"
#include "platform/device.h"
#include "platform/notifications/notifications.h"
#include "playable/tutorial/tessaly_tutorial_service.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/language/texts.h"
#include "services/consent/att_controller.h"
#include "services/consent/ump_manager.h"
#include "services/notifications/local_notification_game.h"

namespace tween = engine::tween;
using Kavrin::UserProfileData;

REGISTER_COMPONENT(SplashScreen);

namespace {

constexpr float FIRST_FILL = 0.4f;
constexpr float FIRST_FILL_SECONDS = 2;
constexpr float CONSENT_LIMIT = 2;
constexpr float LAST_FILL_SECONDS = 1;
constexpr float LAST_FILL_SECONDS_WITH_PROMPT = 1.5f;
constexpr float PACK_TIMEOUT = 8;
// Android requires a run-time permission for notifications from level 33 on.
constexpr int LAST_LEVEL_WITHOUT_PERMISSION = 32;

const platform::DeviceFacts& Facts() {
    return engine::Service<platform::Device>().Facts();
}

void RequestNotificationPermission() {
    const UmpManager* consent = UmpManager::I();
    // A consent manager that does not report its consent as shown ends the request for this call;
    // with no manager at all, the request goes on.
    if (consent && !consent->IsShowedConsent()) return;
    const std::optional<int> level = SplashScreen::InterfaceLevel(Facts().operatingSystem);
    if (!level) return;
    engine::LogInfo("Android SDK:" + std::to_string(*level));
    auto& notifications = engine::Service<platform::Notifications>();
    if (*level > LAST_LEVEL_WITHOUT_PERMISSION && !notifications.HasPermission())
        notifications.RequestPermission();
}

}  // namespace

// "API-33 (x)" yields the three characters "33 ", the trailing space is dropped, and the result is
// 33. "API-x33" yields "x33", which is no number, so there is no level; the same goes for text
// with no dash or with nothing after it.
std::optional<int> SplashScreen::InterfaceLevel(std::string_view operatingSystem) {
    const size_t dash = operatingSystem.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    std::string_view digits = operatingSystem.substr(dash + 1, 3);
    if (digits.ends_with(' ')) digits.remove_suffix(1);
    int level = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, level);
    return error == std::errc() && stop == end ? std::optional(level) : std::nullopt;
}

void SplashScreen::LoadMainScene() {
    SceneLoader::Instance().Load(GameScene::Main);
}

void SplashScreen::SkipTutorialToMainScene() {
    UserProfileData::Ins().IsTutorial = false;
    ZoTutorialController::Flags().IsTutorialPlaying = false;
    // IsTutorial has to be cleared before this call for the stored profile to carry the change.
    UserProfileData::Ins().Save();
    LoadMainScene();
}

void SplashScreen::Describe(engine::Fields& fields) {
    fields("_loadingBar", _loadingBar)("_txtVersion", _txtVersion)("_minTimeStayInLogo", _minTimeStayInLogo);
}

void SplashScreen::OnCreate() {
    UserProfileData::Ins().Init();
    DailyChallengeSave::Ins();
    StartRoutine(DoSplashIE());
}

void SplashScreen::OnStart() {
    _txtVersion->SetText(FormatTerm("TXT_VERSION", Facts().applicationVersion));
    Kavrin::JourneyBundleManager::Instance().CheckDataBackup(
        [] { GameLog::LogI("[LevelCollection] Load data backup success"); });
    // This callback writes a member, so it is guarded by the component; the one above only logs
    // and touches no state here.
    Kavrin::JourneyAssetBundleManager::Instance().CheckDataBackup(engine::Guarded(*this, [this] {
        GameLog::LogI("[Journey Asset] Load data backup success");
        _isDownloadedBundle = true;
    }));
    // Bounds the wait in FinishIE. Both callbacks set the flag to true, so whichever comes second
    // changes nothing.
    tween::Delay(*this, PACK_TIMEOUT, [this] {
        engine::LogInfo("Loading the journey packs timed out");
        _isDownloadedBundle = true;
    });
}

// Two seconds of filling, up to about two for consent and one for the last fill take three to five
// seconds; the packs can then prolong it until their time-out.
engine::Routine SplashScreen::DoSplashIE() {
    GameLog::LogI("[SplashScreen] Do Splash");
    _loadingBar->SetFillAmount(0);
    tween::Fill(*_loadingBar, FIRST_FILL, FIRST_FILL_SECONDS);
    co_await engine::WaitSeconds(FIRST_FILL_SECONDS);
    co_await WaitForConsentIE(_minTimeStayInLogo);
    co_await FinishIE(LAST_FILL_SECONDS, true);
}

engine::Routine SplashScreen::DoSplash() {
    _loadingBar->SetFillAmount(engine::Global<engine::Random>().Range(0.1f, 0.3f));
    float counter = 0;
    // Waits for DidBecomeActive to set the flag, but no longer than the limit, so the routine goes
    // on without it.
    while (!_canShowATT && counter <= CONSENT_LIMIT) {
        counter += engine::Time().delta;
        co_await engine::NextFrame();
    }
    // The prompt is asked for only when the flag arrived and it was not used before; otherwise the
    // consent form takes its place, with a full two-second wait starting from 0.
    if (_canShowATT && !ATTController::UsedToShowATTNative()) {
        if (const ATTController* prompt = ATTController::I()) prompt->AskATT();
    } else {
        if (UmpManager* consent = UmpManager::I()) consent->CheckAndLoadConsentForm();
        co_await WaitForConsentIE(0);
    }
    co_await FinishIE(LAST_FILL_SECONDS_WITH_PROMPT, false);
}

// The counter starts from the caller's value, which shortens the wait: 0.5 leaves about 1.5 of the
// 2 seconds. The manager is looked up anew on each pass, and the routine ends at once when there
// is none or it has nothing to wait for.
engine::Routine SplashScreen::WaitForConsentIE(float counter) {
    while (UmpManager::I() && UmpManager::I()->WaitForConsent()) {
        counter += engine::Time().delta;
        if (counter > CONSENT_LIMIT) break;
        co_await engine::NextFrame();
    }
}

engine::Routine SplashScreen::FinishIE(float seconds, bool askForPermission) {
    // Runs beside the fill: with seconds = 1, the notifications start after 0.5 s. Init comes
    // before the permission request.
    tween::Delay(*this, seconds / 2, [askForPermission] {
        if (auto* notifications = Kavrin::LocalNotificationGame::Instance()) notifications->Init();
        if (askForPermission) RequestNotificationPermission();
    });
    // Ends any earlier fill first, so that two tweens do not drive the same amount.
    tween::Kill(*_loadingBar);
    tween::Fill(*_loadingBar, 1, seconds);
    // The fill has a fixed length, so a full bar may stay on screen while the packs are still
    // awaited below.
    co_await engine::WaitSeconds(seconds);
    while (!_isDownloadedBundle) co_await engine::NextFrame();
    LoadMainScene();
    // Both are static functions, so the service holds no reference to this component, which is
    // replaced along with its scene.
    PlayableAds::Tutorial::TessalyTutorialService::SetCallbacks(&LoadMainScene, &SkipTutorialToMainScene);
}
