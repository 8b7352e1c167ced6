/*
 * Runs one ad unit through a repeating cycle of loading, showing, ending the show and loading
 * again. InitializeAd connects the handlers, and from then on the platform's signals drive the
 * unit: a close or a failed display leads to Reload, a failed load to a delayed retry. The stored
 * info tells the owner what the unit can earn, so the owner is notified after a load, a change of
 * info and a reload. The caller's callback waits in `_endCallback` until End takes it.
 */
#include "services/ads/extra/zoz_ad_unit.h"

#include "core/log/game_log.h"
#include "engine/base/frame_time.h"
#include "engine/base/globals.h"
#include "services/ads/back_off.h"

namespace {

using platform::AdError;
using platform::AdInfo;

constexpr float REWARD_WAIT_SECONDS = 2;

}  // namespace

void ZozAdUnit::InitializeAd(std::string id, int maxRetry, engine::Action needsToUpdateBestAd) {
    _adUnitID = std::move(id);
    _maxRetry = maxRetry;
    _needsToUpdateBestAd = std::move(needsToUpdateBestAd);
    ResetAll();

    ad = &engine::Service<platform::AdMediation>().Unit(_format, _adUnitID);
    ad->loaded.Connect(*this, [this](const AdInfo& info) {
        // Stored before the owner is notified, because the owner ranks its units by adInfo().
        _adInfo = info;
        _retyAttempt = 0;
        _isLoading = false;
        _needsToUpdateBestAd();
    });
    ad->infoChanged.Connect(*this, [this](const AdInfo& info) {
        _adInfo = info;
        _needsToUpdateBestAd();
    });
    ad->loadFailed.Connect(*this, [this](const AdError&) { OnLoadFailed(); });
    ad->displayed.Connect(*this, [this](const AdInfo& info) { _events.OnAdDisplayed(info); });
    ad->clicked.Connect(*this, [this](const AdInfo& info) { _events.OnAdClicked(info); });
    ad->displayFailed.Connect(*this, [this](const AdError& error) {
        // A failed display answers the caller with false at once, without going through OnClosed,
        // so a rewarded unit skips its wait.
        End(false);
        Reload();
        _events.OnAdDisplayFailed(error);
    });
    ad->closed.Connect(*this, [this](const AdInfo& info) {
        OnClosed();
        Reload();
        _events.OnAdClosed(info);
    });
}

std::string_view ZozAdUnit::Label() const {
    return _format == platform::AdFormat::Rewarded ? "Rewarded" : "Inter";
}

void ZozAdUnit::TryLoadAd() {
    if (!loadAdCoroutine.IsRunning()) ad->Load();
}

void ZozAdUnit::LoadAd() {
    GameLog::LogI(engine::Format("Multiple AU - {0} {1} - LoadAd {2}", Label(), _adUnitID, _isLoading));
    if (_isLoading) return;
    _adInfo.reset();
    _isLoading = true;
    ad->Load();
}

void ZozAdUnit::Reload() {
    // The flag has to fall first, or LoadAd would return early if it were still set.
    _isLoading = false;
    LoadAd();
    // LoadAd has just dropped the info of the used ad, so the owner must choose again.
    _needsToUpdateBestAd();
}

void ZozAdUnit::OnLoadFailed() {
    _isLoading = false;
    // Raised before use, so the first failure passes 1 and the second 2; a successful load sets
    // the count back to 0.
    const float delay = Sorbel::BackOffSeconds(++_retyAttempt, _maxRetry);
    // At most one delayed reload is pending. A failure that arrives during the wait raises the
    // count but leaves the running delay as it is.
    if (!loadAdCoroutine.IsRunning()) loadAdCoroutine = engine::StartRoutine(*this, LoadLaterIE(delay));
    GameLog::LogE(engine::Format("Multiple AU - {0} {1} request after {2}", Label(), _adUnitID, delay));
}

engine::Routine ZozAdUnit::LoadLaterIE(float seconds) {
    co_await engine::WaitSeconds(seconds);
    LoadAd();
}

void ZozAdUnit::ShowAd(EndCallback callback) {
    _endCallback = std::move(callback);
    ad->Show();
}

void ZozAdUnit::End(bool result) {
    // The slot is emptied before the call, so a second End does nothing and a callback that starts
    // another show can store its own callback.
    if (const EndCallback callback = std::exchange(_endCallback, {})) callback(result);
}

void ZozAdUnit::ResetAll() {
    _adInfo.reset();
    _isLoading = false;
}

void ZozInterstitialAdUnit::ForceLoadAd() {
    // Without the stop, the pending reload would still fire later and ask for another load.
    loadAdCoroutine.Stop();
    LoadAd();
}

void ZozInterstitialAdUnit::OnClosed() {
    End(true);
}

void ZozRewardedAdUnit::ShowAd(EndCallback callback) {
    // A reward left over from an earlier show must not count for this one.
    _haveRewarded = false;
    ad->rewarded.Reconnect(*this, [this](const platform::AdReward&) { _haveRewarded = true; });
    ZozAdUnit::ShowAd(std::move(callback));
}

void ZozRewardedAdUnit::OnClosed() {
    engine::Time().scale = 1;
    engine::StartRoutine(*this, WaitForRewardIE());
}

engine::Routine ZozRewardedAdUnit::WaitForRewardIE() {
    const double deadline = engine::Time().elapsed + REWARD_WAIT_SECONDS;
    // The reward may arrive after the close. Closed at 50, the unit has a deadline of 52: a reward
    // at 50.5 ends the show with true, none by 52 ends it with false.
    co_await engine::WaitUntil(
        [this, deadline] { return _haveRewarded || engine::Time().elapsed >= deadline; });
    End(std::exchange(_haveRewarded, false));
}
