#pragma once

#include <string_view>

namespace platform {
struct ImpressionData;
}

/// The events and the running total of what ad impressions earn, in US dollars.
namespace AdRevenue {

/// An impression of an audio or in-game ad, which the mediation client knows nothing of.
struct Additional {
    std::string_view unit;
    std::string_view network;
    std::string_view format;
    std::string_view country;
    std::string_view instanceId;
    double revenue = 0;
};

/// Adds to the lifetime revenue and tells analytics, attribution and, once, the social network.
void ReportMediated(const platform::ImpressionData& impression);
/// Sends "ad_revenue_addition". It does not count toward the lifetime revenue.
void ReportAdditional(const Additional& impression);

double Lifetime();
void AddToLifetime(double value);

}  // namespace AdRevenue
