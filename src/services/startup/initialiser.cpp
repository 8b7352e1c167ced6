/*
 * Brings the game's services up in two passes and prepares the player's profile. OnCreate runs the
 * first pass of the start-up list, begins the games sign-in and then either restores the profile's
 * language or sets up a first run. OnStart runs the second pass and connects the ads manager's
 * messages. The global Progress holds the flags and nodes that the static getters return, and its
 * flags let a second start-up object recognise itself as a duplicate and remove itself.
 */
#include "services/startup/initialiser.h"

#include "core/log/game_log.h"
#include "data/records/user_profile_data.h"
#include "engine/base/enum_names.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/layout/binding.h"
#include "game/flow/global_info.h"
#include "platform/device.h"
#include "platform/games/games_service.h"
#include "screens/dialogs/dialog_loading.h"
#include "screens/dialogs/dialog_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"
#include "services/analytics/tracking_utils.h"
#include "services/games/leaderboards.h"
#include "services/support/help_shift_controller.h"

namespace Sorbel {
namespace {

constexpr int STARTING_HINTS = 3;
constexpr float MESSAGE_SECONDS = 1;

struct Progress {
    engine::Handle<engine::Node> startupNode, systemCanvas;
    bool isInititalized = false;
    bool isStartInitialized = false;
};

void SignInToGamesService() {
    auto& games = engine::Service<platform::GamesService>();
    // The answer comes through a callback, so OnCreate does not depend on whether the player gets
    // signed in.
    games.SignInSilently([&games](platform::SignInStatus status) {
        const std::string statusName(engine::EnumName(status));
        GameLog::LogC("[Initialiser]: Games service sign-in: " + statusName);
        if (status != platform::SignInStatus::Success) {
            TrackingUtils::TrackLoginResult(false, "AutoAuth failed. status = " + statusName);
            return;
        }
        TrackingUtils::TrackLoginResult(true, "");
        // An empty code means refusal. The code is used for the log line only.
        games.RequestServerAccess(true, [](const std::string& code) {
            GameLog::LogC(code.empty() ? "[Initialiser]: Server access refused"
                                       : "[Initialiser]: Server access granted");
        });
        // Reached only after a successful sign-in; the failure branch above has returned by then.
        Leaderboards::SyncBestScore();
    });
}

// Runs while IsAutoCheckLanguage is false and sets it, so a profile that keeps the flag takes the
// other branch of OnCreate next time.
void SetUpFirstRun(Kavrin::UserProfileData& profile) {
    const std::string& language = engine::Service<platform::Device>().Facts().systemLanguage;
    profile.IsNeedCheckCreative = true;
    profile.UpdateForceScoreTargetDefault();
    profile.IsAutoCheckLanguage = true;
    profile.SetLanguageOnStart(language);
    FirebaseAnalyticsController::LogEventParams(TrackingDefines::FIRST_OPEN_LANGUAGE,
                                                {{"language", language}});
    profile.IsNeedTrackFirstWinStage = true;
    profile.IsNeedTrackFirstWinDaily = true;
    profile.IsNeedTrackFirstEnterDaily = true;
    // Set before SaveUserInfo, so that the save already sees the starting hints.
    GlobalInfo::Info().NumHints = STARTING_HINTS;
    GlobalInfo::SaveUserInfo();
    GameLog::LogC(engine::Format("@Jorn: current system language = {0}", language));
}

void ShowMessage(const std::string& text) {
    auto* dialog = DialogManager::Instance().GetDialog<DialogLoading>(DialogType::Loading);
    // Without a loading dialog the message is dropped.
    if (dialog) dialog->ShowWithDuration(text, MESSAGE_SECONDS);
}

}  // namespace

REGISTER_COMPONENT(Initialiser);

bool Initialiser::IsInititalized() {
    return engine::Global<Progress>().isInititalized;
}

bool Initialiser::IsStartInitialized() {
    return engine::Global<Progress>().isStartInitialized;
}

engine::Node* Initialiser::StartupNode() {
    return engine::Global<Progress>().startupNode.Get();
}

engine::Node* Initialiser::SystemCanvas() {
    return engine::Global<Progress>().systemCanvas.Get();
}

void Initialiser::Describe(engine::Fields& fields) {
    fields("initSettings", _initSettings)("systemCanvas", _systemCanvas);
}

void Initialiser::OnCreate() {
    // These settings come before the duplicate check and so are applied by a duplicate too.
    engine::Screen().keepAwake = true;
    engine::Screen().targetFrameRate = 60;
    engine::Global<engine::Log>().threshold = engine::LogLevel::Error;

    auto& progress = engine::Global<Progress>();
    // The exchange sets the flag and returns its old value: the first object reads false and goes
    // on, a second one reads true and is destroyed.
    if (std::exchange(progress.isInititalized, true)) {
        DestroyAsDuplicate();
        return;
    }
    Kavrin::HelpShiftController::Ins().Init();
    // The canvas and node are published before the first pass, because modules can ask for them
    // through SystemCanvas and StartupNode.
    progress.systemCanvas = _systemCanvas;
    progress.startupNode = GetNode();
    GetNode().KeepAcrossScenes();
    _initSettings.Init(*this);
    SignInToGamesService();

    Kavrin::UserProfileData& profile = Kavrin::UserProfileData::Ins();
    if (profile.IsAutoCheckLanguage) {
        // Passes a copy, so the argument does not refer to the very field that holds the language.
        profile.SetLanguageOnStart(std::string(profile.Language));
    } else {
        SetUpFirstRun(profile);
    }
}

void Initialiser::OnStart() {
    // A duplicate may still get this call while its removal is pending. Without the check it could
    // run the second pass itself, as the flag below may not be set yet.
    if (GetNode().IsBeingDestroyed()) return;
    if (IsStartInitialized()) {
        DestroyAsDuplicate();
        return;
    }
    _initSettings.StartInit(*this);
    // Set after the pass, so IsStartInitialized is still false for modules that ask during it. The
    // flag of the first pass is set before that pass begins.
    engine::Global<Progress>().isStartInitialized = true;
    AdsManager::Ins().OnShowMessage = &ShowMessage;
}

void Initialiser::OnDestroy() {
    engine::Global<Progress>().isInititalized = false;
}

void Initialiser::DestroyAsDuplicate() const {
    GameLog::LogI("[Initialiser]: Game is already initialized!");
    GetNode().Destroy();
}

}  // namespace Sorbel
