#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/content/journey_asset_data.h"
#include "engine/base/signal.h"

namespace Kavrin {

/// The pack of the level collection: downloaded when the remote configuration names a new one, and loaded
/// from the cache in later runs.
class JourneyBundleManager : public engine::Object {
public:
    static JourneyBundleManager& Instance();

    /// The last download that held a collection.
    static std::string DataUrlBackup();
    static int DataBundleVersion();

    /// After a fetch, with what the remote configuration names.
    void CheckDownloadDataBundle(const std::string& url, std::uint32_t version);
    /// At start. `onComplete` is called exactly once, at once or when the reload has ended.
    void CheckDataBackup(engine::Action onComplete);

    /// The fresh collection, else the reloaded one, else null. Do not keep the pointer beyond the frame.
    const JourneyAssetData* GetJourneyManual() const;

private:
    void Unload();

    std::shared_ptr<const JourneyAssetData> _journeyManualDatabase;
    std::shared_ptr<const JourneyAssetData> _journeyManualBackupDatabase;
    bool _isUsingBackedupJourney = true;
};

}  // namespace Kavrin
