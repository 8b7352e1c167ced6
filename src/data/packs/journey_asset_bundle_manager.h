#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/remote_values.h"
#include "engine/base/date_time.h"
#include "engine/base/signal.h"

struct JourneyLevelData;

namespace platform {
class ContentPack;
}

namespace Kavrin {

/// The journeys beyond the built-in ones, a pack each: downloaded one after another as the player gets near
/// them, and reloaded from their files at start. Pack 0 is the first journey after the built-in ones.
class JourneyAssetBundleManager : public engine::Object {
public:
    static constexpr int MAX_PACKS = 50;
    static constexpr double REDOWNLOAD_TIME_THRESHOLD = 5;  // seconds between two retries

    static JourneyAssetBundleManager& Instance();

    /// The list of packs, kept as the text that was last fetched.
    static void SetBundleRemoteConfig(const std::string& data);
    static std::string GetBundleRemoteConfig();
    static std::optional<JourneyBundle> GetBundleJourney(int idx);
    /// At most MAX_PACKS.
    static int GetNumJourneyBundle();

    /// A pack's last good download.
    static std::string GetAssetUrlBackup(int idx);
    static void SetAssetUrlBackup(int idx, const std::string& value);
    static int GetAssetBundleVersion(int idx);
    static void SetAssetBundleVersion(int idx, int value);
    static std::string GetBundleFileName(int idx);

    /// Starts the chain of downloads, unless one is running.
    void DownloadAndLoadMasterBundle();
    /// Starts it again while packs are missing, but not more often than the threshold allows.
    void CheckRetryDownloadingBundle();
    /// Reloads the packs from their files and calls `onComplete`; does neither while a chain is running.
    void CheckDataBackup(const engine::Action& onComplete);
    void DeleteBundleFile() const;

    /// How many journeys are there from pack 0 on without a gap.
    int GetNumJourneyAvail() const;
    bool IsDownloadedAll() const { return GetNumJourneyAvail() == _numJourney; }
    bool IsHaveNewBundle() const { return !IsDownloadedAll(); }
    /// Null when it is not loaded. The pointer stays valid for the run.
    JourneyLevelData* GetJourney(int idx) const;

private:
    struct Slot {
        std::shared_ptr<JourneyLevelData> journey;
        bool isLoaded = false;  // false again from the start of a refresh until it succeeds
    };

    /// Starts the first download that is due from that pack on, or ends the chain.
    void CheckDownloadData(int idx);
    void Download(int idx, const JourneyBundle& bundle);
    /// False when it holds no journey; the slot then keeps the one it had.
    bool LoadPack(int idx, const std::shared_ptr<const platform::ContentPack>& pack);

    std::array<Slot, MAX_PACKS> _slots;
    std::vector<std::shared_ptr<JourneyLevelData>> _replaced;  // a game may still be playing one of these
    bool _isDownloadingData = false;
    bool _isDownloadingBackup = false;
    int _numJourney = 0;
    engine::DateTime _lastTimeCheckedForRedownloading;
};

}  // namespace Kavrin
