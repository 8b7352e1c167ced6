#pragma once

#include <optional>
#include <string>

namespace platform {

/// The mediation client's report of one ad impression. A text that the client does not know is empty.
struct ImpressionData {
    std::string adUnit;  // "interstitial", "rewarded_video" or "banner"
    std::string adFormat;
    std::string mediationAdUnitName;
    std::string mediationAdUnitId;
    std::string adNetwork;
    std::string country;
    std::string instanceName;
    std::string instanceId;
    std::string placement;
    std::string precision;
    std::string ab;
    std::string encryptedCPM;
    std::string segmentName;
    std::optional<double> revenue;  // US dollars
    std::optional<int> conversionValue;
    std::string rawData;
};

}  // namespace platform
