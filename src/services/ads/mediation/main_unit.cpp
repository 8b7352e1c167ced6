/*
 * Keeps the load state of one full-screen ad in step with the client's signals, and weighs its
 * revenue against an extra unit's price. CreateUnit has to come first, since it sets the ad
 * pointer and connects those signals. RetryLater raises the shared failure count, and a completed
 * load sets it back.
 */
#include "services/ads/mediation/main_unit.h"

#include "core/log/game_log.h"
#include "core/tween/tween.h"
#include "engine/base/globals.h"
#include "services/ads/ads_manager.h"
#include "services/ads/back_off.h"

namespace Sorbel {

void MainUnit::CreateUnit(platform::AdFormat format) {
    ad = &engine::Service<platform::AdMediation>().Unit(format, unitId);
    ad->loaded.Connect(*this, [this](const platform::AdInfo& info) {
        isLoading = false;
        adInfo = info;
        _retryAttempt = AdvertisingHandler::RETRY_ATTEMPT_DEFAULT_VALUE;
    });
    ad->loadFailed.Connect(*this, [this](const platform::AdError&) { isLoading = false; });
    ad->infoChanged.Connect(*this, [this](const platform::AdInfo& info) { adInfo = info; });
}

void MainUnit::MarkLoading() {
    adInfo.reset();
    isLoading = true;
}

void MainUnit::MarkSpent() {
    adInfo.reset();
    isLoading = false;
}

void MainUnit::RetryLater(std::string_view logPrefix, const engine::Action& request) {
    const float delay = BackOffSeconds(++_retryAttempt);
    GameLog::LogE(engine::Format("{0}{1}", logPrefix, delay));
    Tween::DelayedCall(*this, delay, request, true);
}

bool MainUnit::IsOutbidBy(double extraPrice) const {
    // With nothing loaded, Revenue is 0, so a price of 0.01 wins and 0 does not. Against a loaded
    // ad at 0.02, a price of 0.02 is a tie and the main unit stays.
    return (!adInfo || adInfo->revenue) && extraPrice > Revenue();
}

void MainUnit::Queue(engine::Action step) const {
    AdsManager::Ins().CallEventInMainThread(engine::Guarded(*this, std::move(step)));
}

}  // namespace Sorbel
