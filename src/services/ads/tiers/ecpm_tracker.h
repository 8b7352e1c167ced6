#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/singletons/component_singletons.h"
#include "services/ads/ads_type.h"

/// Averages what the player's last impressions earned per thousand (eCPM), finds each average's tier in the
/// remote document "ecpmTracker", and gives the mediation client the resulting user segment.
class ecpmTracker : public SingletonMonoPersistent<ecpmTracker> {
public:
    struct ecpmTier {
        std::string Name;
        float From = 0;  // included
        float To = 0;    // not included
    };

    static constexpr std::string_view ECPM_TRACKER = "ecpmTracker";
    static constexpr std::string_view CUSTOM_SEGMENT = "CustomSegment";
    static constexpr std::string_view KEY_ECPM_INT = "ecpmInt";
    static constexpr std::string_view KEY_ECPM_RV = "ecpmRV";

    void OnImpression(std::string_view adFormat, float revenue);
    void OnImpression(AdsType type, float revenue);
    void UpdateSegmentInfo(AdsType type);

    /// `format` followed by the name of the first tier that holds the value; empty when none does.
    static std::string GetSegment(std::string_view format, float ecpm, const std::vector<ecpmTier>& tiers);
    static float GetAverage(const std::deque<float>& values);

    /// Reads the values that are active now: at start-up, those fetched by the previous run.
    void FetchData();
    void LogConfig();
    void InitData() const { ecpmSegmentInitializedCallback(); }

    engine::Signal<> ecpmSegmentInitializedCallback;
    engine::Signal<AdsType> ecpmSegmentUpdatedCallback;

protected:
    void OnCreate() override;

private:
    /// The settings and the recent impressions of one format.
    struct Window {
        bool enable = false;
        size_t numImps = 3;
        std::vector<ecpmTier> tiers;
        std::deque<float> lastImps;

        void Read(const nlohmann::json& settings);
        std::string Segment(std::string_view format) const;
    };

    Window _inter, _rv;
    std::string _defaultSegment, _currentSegment;
    bool _initSuccess = false;
    bool _configLogged = false;
};
