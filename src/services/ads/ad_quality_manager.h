#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "services/ads/ads_data.h"

// Starts the ad-quality client and finds the stable user id that it, the help desk and the save upload use.
class AdQualityManager : public engine::Component {
public:
    static AdQualityManager* I();
    // UserPseudoID, or empty when there is no manager.
    static std::string KnownUserId();

    // The analytics service's instance id; empty until it is known.
    const std::string& UserPseudoID() const { return _userPseudoID; }
    void SetExtraUserID();

    void Describe(engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    engine::Routine FetchUserIdIE();

    Sorbel::AdsData _adsData;
    std::string _userPseudoID;
};
