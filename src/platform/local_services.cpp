#include "platform/local_services.h"

#include "engine/base/globals.h"
#include "platform/folders.h"
#include "platform/local/ads/ad_supply.h"
#include "platform/local/ads/local_ad_mediation.h"
#include "platform/local/ads/local_ad_quality.h"
#include "platform/local/ads/local_audio_ads.h"
#include "platform/local/ads/local_header_bidding.h"
#include "platform/local/ads/local_in_game_ads.h"
#include "platform/local/analytics/local_analytics.h"
#include "platform/local/analytics/local_attribution.h"
#include "platform/local/analytics/local_social_network.h"
#include "platform/local/games/local_games_service.h"
#include "platform/local/notifications/local_notifications.h"
#include "platform/local/support/local_consent.h"
#include "platform/local/support/local_help_desk.h"
#include "platform/local/support/local_review.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace platform {

void InstallLocalServices() {
    using engine::Provide;
    using std::make_shared;
    const Settings& settings = engine::Service<Settings>();
    Preferences& store = engine::Service<Preferences>();
    // Just a path; this function does not create the folder.
    const std::filesystem::path reports = engine::Service<Folders>().persistent / "reports";

    Provide<Analytics>(make_shared<LocalAnalytics>(reports));
    Provide<Attribution>(make_shared<LocalAttribution>(reports));
    Provide<SocialNetwork>(make_shared<LocalSocialNetwork>(reports));

    // Set ahead of the ad services, so that one which looks at the mode while it is built finds
    // the value from the settings.
    engine::Global<AdSupply>().mode = AdSupply::ModeOf(settings);
    Provide<AdMediation>(make_shared<LocalAdMediation>());
    Provide<HeaderBidding>(make_shared<LocalHeaderBidding>());
    Provide<AdQuality>(make_shared<LocalAdQuality>());
    Provide<AudioAds>(make_shared<LocalAudioAds>());
    Provide<InGameAds>(make_shared<LocalInGameAds>());

    // Without the asset the games service starts with a default-constructed catalogue, and the
    // installation goes on.
    const auto catalogue = engine::LoadAsset<GamesCatalogue>("GameAssets/GamesCatalogue");
    Provide<GamesService>(make_shared<LocalGamesService>(catalogue ? *catalogue : GamesCatalogue(), store));
    Provide<Consent>(make_shared<LocalConsent>(settings.GetBool("consent_form"), store));
    Provide<HelpDesk>(make_shared<LocalHelpDesk>());
    Provide<Review>(make_shared<LocalReview>());
    Provide<Notifications>(make_shared<LocalNotifications>(store));
}

}  // namespace platform
