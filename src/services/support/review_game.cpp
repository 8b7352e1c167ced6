/*
 * Asks the store for a review flow and launches it with the token from the answer, two
 * asynchronous steps that share one ending. The ad flag is raised before the first step and
 * lowered by Finish, after a delay.
 */
#include "services/support/review_game.h"

#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "platform/support/review.h"
#include "services/ads/ads_manager.h"

namespace Kavrin {
namespace {

constexpr float HOLD_ADS_SECONDS = 5;

}  // namespace

ReviewGame& ReviewGame::Instance() {
    return engine::Global<ReviewGame>();
}

void ReviewGame::RequestReviewInfo(const engine::Action& onFailed) {
    Sorbel::AdsManager::Ins().IsInterruptToShowAds = true;
    auto& client = engine::Service<platform::Review>();
    const auto finish = engine::Guarded(*this, [this, onFailed](const platform::Review::Answer& answer) {
        Finish(answer.errorCode, onFailed);
    });
    // One path reaches finish: the launch when the request succeeds, or the request's own error
    // when it does not.
    client.RequestFlow([&client, finish](const platform::Review::Answer& answer) {
        if (answer.errorCode.empty()) {
            client.LaunchFlow(answer.token, finish);
        } else {
            finish(answer);
        }
    });
}

void ReviewGame::Finish(const std::string& errorCode, const engine::Action& onFailed) {
    // Placed before the error check, so that a failed flow also lets go of the ads.
    engine::tween::Delay(*this, HOLD_ADS_SECONDS,
                         [] { Sorbel::AdsManager::Ins().IsInterruptToShowAds = false; });
    if (errorCode.empty()) return;
    engine::LogError(errorCode);
    if (onFailed) onFailed();
}

}  // namespace Kavrin
