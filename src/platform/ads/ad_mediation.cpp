/*
 * Fixed lookups from the ad enums to report names and banner sizes.
 */
#include "platform/ads/ad_mediation.h"

namespace platform {

std::string_view FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "rewarded_video";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Banner: return "banner";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "";
}

BannerDimensions DimensionsOf(BannerSize size) {
    switch (size) {
        case BannerSize::Standard: return {"standard", 320, 50};
        case BannerSize::Large: return {"large", 320, 90};
        case BannerSize::MediumRectangle: return {"medium rectangle", 300, 250};
        case BannerSize::Smart: return {"smart", 414, 50};
    }
    // An unlisted size gives an empty description and 0 by 0, whereas Standard gives 320 by 50.
    return {};
}

}  // namespace platform
