/*
 * Takes one unit's ad from load to close. Load keeps the ad in _ad, Show takes it out and passes
 * it to Display in a later step, Display opens the card and hooks up its callbacks, and
 * OnCardClosed reports the close and any reward.
 */
#include "platform/local/ads/local_full_screen_ad.h"

#include "engine/base/globals.h"
#include "engine/coming_overlay.h"
#include "platform/local/ads/ad_supply.h"
#include "platform/local/ads/reward_card.h"
#include "platform/local/answer_later.h"

namespace platform {

void LocalFullScreenAd::Load() {
    _exchange.Load(_format, _unitId, [this](const std::optional<AdInfo>& ad, const AdError& error) {
        // Stored before the event is raised, so a handler of loaded finds IsReady true and may
        // call Show.
        _ad = ad;
        _exchange.Raise([this, ad, error] {
            if (ad) {
                loaded(*ad);
            } else {
                loadFailed(error);
            }
        });
    });
}

void LocalFullScreenAd::Show() {
    // Its card pauses the game as it opens, and a press made meanwhile is cancelled.
    if (_ad && !engine::Global<AdSupply>().displayFails) engine::AnnounceOverlayNextFrame();
    // The ad leaves _ad at once: IsReady is false as soon as Show returns, and a second Show
    // without a new load ends in displayFailed.
    AnswerLater(*this, [this, ad = std::exchange(_ad, std::nullopt)] { Display(ad); });
}

void LocalFullScreenAd::Display(const std::optional<AdInfo>& ad) {
    const char* layout =
        _format == AdFormat::Rewarded ? "hd/services/reward_card" : "hd/services/interstitial";
    SystemScreen* card =
        ad && !engine::Global<AdSupply>().displayFails ? SystemScreen::Open(layout) : nullptr;
    if (!card) {
        Trace("display_failed");
        _exchange.Raise([this] {
            displayFailed({AdSupply::CANNOT_DISPLAY, "The ad could not be displayed"});
        });
        return;
    }
    // The unit is used again for later ads, so a reward earned on the previous card must not carry
    // over.
    _earned = false;
    if (auto* rewardCard = dynamic_cast<RewardCard*>(card)) rewardCard->onEarned = [this] { _earned = true; };
    card->onClosed = [this, ad] { OnCardClosed(*ad); };

    Trace("displayed");
    _exchange.Raise([this, shown = *ad] { displayed(shown); });
    _exchange.ReportImpression(_format, *ad);
}

void LocalFullScreenAd::OnCardClosed(const AdInfo& ad) {
    const float lateness = engine::Global<AdSupply>().rewardLateness;
    // At the default lateness of -1 the reward is raised before the close; at 2 it follows the
    // close by two seconds.
    if (_earned && lateness < 0) GrantReward();
    Trace("closed");
    _exchange.Raise([this, ad] { closed(ad); });
    if (_earned && lateness >= 0)
        AnswerLater(
            *this, [this] { GrantReward(); }, lateness);
}

void LocalFullScreenAd::GrantReward() {
    Trace("rewarded");
    _exchange.Raise([this] { rewarded({1, "reward"}); });
}

}  // namespace platform
