#pragma once

#include <optional>
#include <string>

#include "platform/ads/ad_mediation.h"

namespace Sorbel {

/// The mediation adapter's own unit of one full-screen format: its load state and its retries.
class MainUnit : public engine::Object {
public:
    bool IsReady() const { return ad && ad->IsReady(); }

protected:
    /// `retryAttempt` is the adapter's count of failures in a row, which the façade may reset.
    MainUnit(std::string id, int& retryAttempt) : unitId(std::move(id)), _retryAttempt(retryAttempt) {}

    /// Makes the client's unit and follows its loads.
    void CreateUnit(platform::AdFormat format);
    void MarkLoading();
    /// The ad has been used up, or is gone.
    void MarkSpent();
    void RetryLater(std::string_view logPrefix, const engine::Action& request);

    /// Whether an extra unit at this price pays more. Against a loaded ad of unknown revenue none does.
    bool IsOutbidBy(double extraPrice) const;
    double Revenue() const { return adInfo ? adInfo->revenue.value_or(0) : 0; }
    /// Runs the step in the façade's next drain.
    void Queue(engine::Action step) const;

    const std::string unitId;
    platform::FullScreenAd* ad = nullptr;
    /// Empty while nothing is loaded.
    std::optional<platform::AdInfo> adInfo;
    bool isLoading = false;

private:
    int& _retryAttempt;
};

}  // namespace Sorbel
