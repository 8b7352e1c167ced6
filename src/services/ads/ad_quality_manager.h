#pragma once

#include <string>

#include "core/singletons/component_singletons.h"

/// Starts the ad-quality client and finds the stable user id that it, the help desk and the save upload use.
class AdQualityManager : public SingletonMonoPersistent<AdQualityManager> {
public:
    static AdQualityManager* I() { return Instance(); }
    /// UserPseudoID, or empty when there is no manager.
    static std::string KnownUserId();

    /// The analytics service's instance id; empty until it is known.
    const std::string& UserPseudoID() const { return _userPseudoID; }
    void SetExtraUserID();

protected:
    void OnCreate() override;

private:
    engine::Routine FetchUserIdIE();

    std::string _userPseudoID;
};
