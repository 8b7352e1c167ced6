// Whatever the remote configuration serves, the game's getters answer values that can be played with.

#include <cstdint>
#include <cstdlib>

#include "data/config/game_config.h"
#include "data/config/remote_config.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "platform/device.h"
#include "platform/local/local_remote_config.h"
#include "support/local_run.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kavrin;
    // Not static, unlike a run kept between inputs: the file has to be in place before Start, so
    // each input gets its own run.
    LocalRun run;
    run.WriteFile("remote.json", std::string(data, data + size));
    run.Start();
    engine::Service<platform::Device>().SetNetworkReachable(false);
    engine::Provide<platform::RemoteConfigClient>(
        std::make_shared<platform::LocalRemoteConfig>([] { return platform::LocalRemoteConfig::Values(); }));

    const GameConfig& config = GameConfig::Instance();
    Sorbel::FirebaseRemoteConfigManager::Ins().FirebaseInitialised();
    // The fetch must be reported done for whatever values were served, and the checks below wait
    // for it.
    Require(run.WaitUntil([&config] { return config.IsFetchRemoteDone(); }));

    for (const int stage : {-1, 1, 4, 1000}) {
        const int pairs = GameConfig::GetPairOnStage(stage, stage);
        const int numbers =
            GameConfig::GetNumbersPerStage(RemoteDefines::NUMBERS_PER_STAGE).GetNumberTile(stage, stage);
        // The limits are inclusive and have to hold for a negative stage as well.
        Require(pairs >= 1 && pairs <= 7 && numbers >= 27 && numbers <= 36);
    }
    Require(GameConfig::GetNumOfPlus() > 0 && GameConfig::GetReviveFreeContinue() >= 0);
    Require(GameConfig::GetFBUnlockedAchievement().IsValid());
    Require(JourneyAssetBundleManager::GetNumJourneyBundle() <= JourneyAssetBundleManager::MAX_PACKS);
    GameConfig::GetSupportClassicUser();

    // Bound by reference, so CheckDate acts on the event that GetValue refers to and not on a
    // copy.
    auto& event = Sorbel::RemoteConfig::GetValue<SpecialEvent>(RemoteDefines::SPECIAL_EVENT);
    event.CheckDate();
    // An event outside its dates passes whatever its remaining time; a running one must have some
    // left, so 0 ticks fails.
    Require(!event.IsInDateEvent() || event.GetTimeRemain().ticks > 0);
    return 0;
}
