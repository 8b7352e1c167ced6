#pragma once

#include "services/ads/mediation/main_unit.h"

class ZozAdUnitsManager;

namespace Sorbel {

/// Rewarded videos through the mediation client: the main unit, or an extra one that pays more.
class MediatedRewarded : public MainUnit {
public:
    MediatedRewarded(std::string id, int& retryAttempt) : MainUnit(std::move(id), retryAttempt) {}

    void Create();
    void ListenTo(ZozAdUnitsManager& extraUnits);

    void Request();
    void Show();
    bool IsMainLoaded() const;
    bool IsLoaded() const;

private:
    bool ShowExtraIfDearer();
    void Retry();

    // The reports to the façade, which are the same for the main and the extra units.
    static void ReportOpened();
    void ReportShowFailed(const platform::AdError& error) const;
    void ReportClicked() const;
    void ReportRewarded(const std::optional<platform::AdReward>& reward);
    void ReportClosed(const platform::AdInfo& info) const;

    bool _isReceivedReward = false;
};

}  // namespace Sorbel
