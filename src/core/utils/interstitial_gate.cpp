// GameUtils::ShowInters, apart from the other utilities because it alone reaches up to the dialogs
// and to advertising.

#include "core/tween/tween.h"
#include "core/utils/game_utils.h"
#include "data/config/game_config.h"
#include "engine/locale/localization.h"
#include "screens/dialogs/dialog_loading.h"
#include "screens/dialogs/dialog_manager.h"
#include "services/ads/ads_manager.h"

using Sorbel::AdsManager;

namespace {

constexpr float LOADING_SECONDS = 3;
constexpr float REQUEST_DELAY = 0.5f;

void RemoveLoadingDialog() {
    DialogManager::Instance().Remove(DialogType::Loading);
}

void ShowBehindLoadingDialog(const engine::Action& onComplete, const std::string& reason) {
    if (auto* dialog = DialogManager::Instance().GetDialog<DialogLoading>(DialogType::Loading)) {
        dialog->ShowWithDuration(engine::Translate("TXT_LOADING"), LOADING_SECONDS);
    }
    const auto finish = [onComplete](bool /*isDisplayed*/) {
        RemoveLoadingDialog();
        onComplete();
    };
    // On the framework's timer: a change of screen kills every interface tween, and the caller would
    // then wait for ever.
    Sorbel::Tween::DelayedCall(
        engine::WholeRun(), REQUEST_DELAY, [finish, reason] { AdsManager::ShowInterstitial(finish, reason); },
        true);
}

}  // namespace

void GameUtils::ShowInters(engine::Action onComplete, const std::string& reason, bool isShowWaiting) {
    if (!onComplete) onComplete = [] {};
    if (!AdsManager::IsCanShowInterstitial() || !Kavrin::GameConfig::IsEnableUnexpectedAds(reason)) {
        onComplete();
    } else if (isShowWaiting) {
        ShowBehindLoadingDialog(onComplete, reason);
    } else {
        const auto finish = [onComplete](bool /*isDisplayed*/) {
            onComplete();
            RemoveLoadingDialog();
        };
        AdsManager::ShowInterstitial(finish, reason);
    }
}
