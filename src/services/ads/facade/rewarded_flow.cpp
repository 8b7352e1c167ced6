/*
 * Serves one rewarded request at a time. Request probes the connection, Show checks the adapter
 * and blocks the input, and after a short delay the video starts; Finish gives the game back and
 * queues the answer. `_isInCheckInternet` covers the probe and `_waitingForRewardVideoCallback`
 * the time from there until Finish or Abandon, so between them they keep a second request out.
 */
#include "services/ads/facade/rewarded_flow.h"

#include "core/events/input_blocker.h"
#include "core/log/game_log.h"
#include "core/tween/tween.h"
#include "engine/base/frame_time.h"
#include "engine/locale/localization.h"
#include "game/flow/game_manager.h"
#include "game/scene/game.h"
#include "screens/dialogs/dialog_manager.h"
#include "services/ads/ads_log.h"
#include "services/ads/facade/ad_modules.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/support/internet_connection_watcher.h"

namespace Sorbel {
namespace {

constexpr float LOADING_SECONDS = 1;
constexpr std::string_view NO_ADS = "TXT_ADS_NO_ADS_TO_SHOW";
constexpr std::string_view NO_CONNECTION = "TXT_ADS_CHECK_CONNECTION";

void ShowMessage(std::string_view term) {
    // Without a registered handler the message is dropped.
    if (const auto& show = AdsManager::Ins().OnShowMessage) show(engine::Translate(term));
}

void BlockInput(bool blocked) {
    Kavrin::SetInputBlocker(blocked);
}

void ResumeGame() {
    if (Game::GetInstance()) GameManager::Ins().SetPause(false);
    // The theme chooser keeps the blocker up for as long as it shows.
    if (!DialogManager::Instance().IsShowingDialog(DialogType::CustomTheme)) BlockInput(false);
}

}  // namespace

void RewardedFlow::Request(const Callback& callback, const std::string& reason, bool showErrorMessage) {
    // A request made while another is in progress is ignored, and its callback is not called.
    if (_isInCheckInternet || _waitingForRewardVideoCallback) return;
    _isInCheckInternet = true;
    // The callback and the reason are captured by copy, since the probe may answer after the
    // caller's references are gone.
    InternetConnectionWatcher::Instance().CheckInternet(engine::Guarded(*this, [=, this](bool connected) {
        _isInCheckInternet = false;
        if (!connected) {
            ShowMessage(InternetConnectionWatcher::IsWifiEnabled() ? NO_ADS : NO_CONNECTION);
            // Nothing has been stored at this point, so a request without a connection ends with
            // the message alone and its callback is not run.
            return;
        }
        _callback = callback;
        _waitingForRewardVideoCallback = true;
        AdsManager::Ins().m_RewardReason = reason;
        Show(showErrorMessage);
    }));
}

void RewardedFlow::Show(bool showErrorMessage) {
    AdvertisingHandler* adapter = _modules.Rewarded();
    // The null test has to come first, as the other two go through the adapter.
    if (!adapter || !adapter->IsRewardedVideoLoaded() || !adapter->IsInitialized()) {
        Finish(false);
        if (showErrorMessage) ShowMessage(adapter ? NO_ADS : NO_CONNECTION);
        return;
    }
    FirebaseAnalyticsController::LogEvent("ADS_REWARD_SHOW");
    AdsManager::TrackAdViewN();
    AdsManager::Ins().IsInterruptToShowAds = true;
    ShowMessage("TXT_LOADING");
    BlockInput(true);
    GameLog::LogI(engine::Format("@ilse: block  {0}", engine::Time().unscaledElapsed));
    // Runs after the loading delay. Until then the input is already blocked, but
    // IsShowingRewardAds is still false.
    const auto show = [this, adapter] {
        AdsManager::Ins().IsShowingRewardAds = true;
        adapter->ShowRewardedVideo([this](bool hasReward) { Finish(hasReward); });
    };
    Tween::DelayedCall(*this, LOADING_SECONDS, show, true);
}

void RewardedFlow::Finish(bool result) {
    GameLog::LogI(engine::Format("[AdsManager]: result = {0} with callback {1}", result,
                                 _callback ? "!= null" : "== null"));
    // The first report settles the request. If the adapter reports true and then false, the second
    // call is logged above and stops here, so the caller is not answered twice.
    if (!_waitingForRewardVideoCallback) return;
    // Comes before the answer, so a callback that pauses the game or blocks the input again is not
    // undone by this step.
    UnpauseGame();
    // The callback moves out of the member into the queued task. A new request can therefore store
    // its own before the queue has run, without changing who gets this answer.
    if (Callback callback = std::exchange(_callback, {})) {
        AdsManager::Ins().CallEventInMainThread(
            [callback = std::move(callback), result] { callback(result); });
    }
    _waitingForRewardVideoCallback = false;
    if (result) FirebaseAnalyticsController::LogEvent("ADS_REWARD_COMPLETE");
    LogVerbose("[AdsManager]: Reward received: {0}", result);
    AdsManager::Ins().IsShowingRewardAds = false;
}

void RewardedFlow::Abandon() {
    ResumeGame();
    // While the flag is down, Finish returns at its guard, which leaves the stored callback
    // uncalled.
    _waitingForRewardVideoCallback = false;
    AdsManager::Ins().IsShowingRewardAds = false;
    GameLog::LogI("[AdsManager]: ExecuteRewardFailCallBack");
}

void RewardedFlow::UnpauseGame() {
    ResumeGame();
    GameLog::LogI(engine::Format("@ilse: Unblock  {0}", engine::Time().unscaledElapsed));
}

}  // namespace Sorbel
