#pragma once

#include "services/ads/mediation/main_unit.h"

class ZozAdUnitsManager;

namespace Sorbel {

class HeaderBidder;

/// Interstitials through the mediation client: the main unit, or an extra one that pays more.
class MediatedInterstitial : public MainUnit {
public:
    MediatedInterstitial(std::string id, int& retryAttempt, HeaderBidder& bidder)
        : MainUnit(std::move(id), retryAttempt), _bidder(bidder) {}

    void Create();
    void ListenTo(ZozAdUnitsManager& extraUnits);

    void Request();
    void Show();
    bool IsMainLoaded() const;
    bool IsLoaded() const;

private:
    bool ShowExtraIfDearer() const;
    void Retry();

    // The reports to the façade, which are the same for the main and the extra units.
    void ReportDisplayed() const;
    void ReportShowFailed(const platform::AdError& error) const;
    void ReportClicked() const;
    void ReportClosed() const;

    HeaderBidder& _bidder;
};

}  // namespace Sorbel
