/*
 * Builds the extra interstitial and rewarded units that a remote document asks for and keeps track
 * of the best ready one in each group. After Firebase is initialised, FetchData creates the units
 * and InitializeAds requests their first loads, in that order. Each unit then calls back into
 * UpdateBestAd of its own group, which ranks the whole group afresh. Prices, ids, availability and
 * shows all rest on the `best` chosen there. With an empty or unreadable document, or too little
 * memory, both groups stay empty and the show methods answer false.
 */
#include "services/ads/extra/zoz_ad_units_manager.h"

#include "core/log/game_log.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "platform/device.h"
#include "platform/remote_config_client.h"
#include "platform/settings.h"
#include "services/ads/back_off.h"
#include "services/ads/remote_document.h"
#include "services/startup/firebase_manager.h"

namespace {

using engine::Format;

constexpr double MEGABYTES_PER_GIGABYTE = 1024;

std::string Document() {
    return engine::Service<platform::RemoteConfigClient>().GetString(ZozAdUnitsManager::MULTIPLE_AD_UNITS);
}

int DeviceMemory() {
    return engine::Service<platform::Device>().Facts().memoryMegabytes;
}

}  // namespace

REGISTER_COMPONENT(ZozAdUnitsManager);

void ZozAdUnitsManager::OnCreate() {
    SingletonMonoPersistent::OnCreate();
    // Only the instance that the singleton holds goes on, so a duplicate component creates no
    // units.
    if (Instance() != this) return;
    Sorbel::FirebaseManager::WhenInitialised(*this, [this] {
        FetchData();
        InitializeAds();
    });
}

void ZozAdUnitsManager::FetchData() {
    const std::string text = Document();
    engine::LogInfo("Multiple AU - config value: " + text);
    if (text.empty()) return;
    try {
        const nlohmann::json document = RemoteDocument::Parse(text);
        // The document gives gigabytes, compared here as whole megabytes: 1.5 becomes 1536, and
        // 0.3 becomes 307 after 307.2 is cut. A missing key gives 0, which sets no limit.
        _minRam = std::trunc(document.value("min_ram", 0.0) * MEGABYTES_PER_GIGABYTE);
        // A device with exactly the required memory still passes.
        if (_minRam > DeviceMemory() || !document.contains("default")) return;
        CreateUnits<ZozInterstitialAdUnit>(_inter, Int, document["default"], "inter");
        CreateUnits<ZozRewardedAdUnit>(_rv, Rv, document["default"], "rv");
    } catch (const std::exception& failure) {
        // The interstitial units may already exist when the rewarded settings fail to parse. Both
        // groups are emptied, so a broken document yields no units at all rather than half of
        // them.
        _inter.all.clear();
        _rv.all.clear();
        engine::LogInfo(failure.what());
    }
}

// Takes the ids in the order of the local settings until the group holds the number the document
// wants. With three ids and a wanted count of 2, the first two get a unit; a count of 0 creates
// none, and a count above 3 simply uses all three.
template <class Unit>
void ZozAdUnitsManager::CreateUnits(Units& units, const ZozAdEvents& events, const nlohmann::json& settings,
                                    const std::string& prefix) {
    const int maxRetry = RemoteDocument::Integer(settings, (prefix + "_max_retry").c_str());
    const int wanted = RemoteDocument::Integer(settings, (prefix + "_ad_units").c_str());
    engine::LogInfo(Format("Multiple AU - {0}_ad_units {1}", prefix, wanted));

    const nlohmann::json* ids =
        engine::Service<platform::Settings>().Find(Format("mediation/extra_{0}_units", units.label));
    if (!ids) return;
    for (const nlohmann::json& id : *ids) {
        if (std::ssize(units.all) >= wanted) break;
        units.all.push_back(std::make_unique<Unit>(events));
        // The lambda keeps a reference to the group. That holds because the group is a member of
        // this manager and also owns the unit that stores the lambda. A retry limit of 0 or less
        // falls back to the default cap.
        units.all.back()->InitializeAd(id.get<std::string>(),
                                       maxRetry > 0 ? maxRetry : Sorbel::DEFAULT_BACK_OFF_CAP,
                                       [&units] { units.UpdateBestAd(); });
    }
}

void ZozAdUnitsManager::InitializeAds() const {
    RequestInterstitialAds();
    RequestRewardedAds();
}

bool ZozAdUnitsManager::ShowInterstitialAds(const ShowCallback& callback, std::string_view /*reason*/) {
    if (!_inter.best) {
        callback(false);
        return false;
    }
    _inter.best->ShowAd(callback);
    // True only says that a show was started; how it ended reaches the caller through the
    // callback.
    return true;
}

bool ZozAdUnitsManager::ShowRewardedAds(const ShowCallback& callback, std::string_view /*reason*/) {
    try {
        if (_rv.best) {
            _rv.best->ShowAd(callback);
            return true;
        }
        GameLog::LogI("Multiple AU _bestRvAd = null");
    } catch (const std::exception& failure) {
        // An exception from the show is logged and then handled like a missing unit, with false
        // below.
        GameLog::LogE(std::string("Multiple AU _bestRvAd ShowAd error ") + failure.what());
    }
    callback(false);
    return false;
}

void ZozAdUnitsManager::LogConfig() {
    // The flag is set by the same call that tests it, so the configuration is logged once however
    // often this is called.
    if (std::exchange(_configLogged, true)) return;
    engine::LogInfo(
        Format("Multiple AU - config value: {0}, device memory: {1}", Document(), DeviceMemory()));
    if (_minRam > DeviceMemory()) engine::LogInfo("Multiple AU - ram not meet");
}

ZozAdUnit* ZozAdUnitsManager::Units::UpdateBestAd() {
    engine::LogInfo(Format("Multiple AU - UpdateBestAd for {0}", label));
    // The ranking starts from nothing, since the previous choice may have used up its ad in the
    // meantime.
    best = nullptr;
    for (const auto& unit : all) {
        // Both tests are needed: the info is dereferenced below for its revenue, while readiness
        // comes from the platform ad itself.
        if (!unit->adInfo() || !unit->IsAdReady()) {
            engine::LogInfo(Format("--------- {0} - No Ad", unit->MyAdUnitID()));
            continue;
        }
        const std::optional<double> revenue = unit->adInfo()->revenue;
        engine::LogInfo(Format("--------- {0} - {1}", unit->MyAdUnitID(), revenue.value_or(0)));
        // The comparison is strict, so the earlier id wins a tie: revenues of 0.02, 0.05 and 0.05
        // choose the second unit.
        if (!best || (best->adInfo()->revenue && revenue > best->adInfo()->revenue)) best = unit.get();
    }
    engine::LogInfo(Format("---------> Final {0} - {1}", best ? best->MyAdUnitID() : "none", Price()));
    return best;
}

void ZozAdUnitsManager::Units::Request() const {
    for (const auto& unit : all) {
        if (!unit->IsAdReady()) unit->TryLoadAd();
    }
}

double ZozAdUnitsManager::Units::Price() const {
    // A chosen unit can briefly be without info, because LoadAd clears it before the owner is told
    // to rank again. An unknown revenue counts as 0.
    return best && best->adInfo() ? best->adInfo()->revenue.value_or(0) : 0;
}

std::string ZozAdUnitsManager::Units::UnitId() const {
    return best && best->adInfo() ? best->adInfo()->adUnitId : "";
}
