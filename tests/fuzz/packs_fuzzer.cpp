// Whatever is downloaded in the place of a pack, opening it and loading its assets fails cleanly or works.

#include <cstdint>

#include "data/content/journey_asset_data.h"
#include "data/content/journey_level_data.h"
#include "data/packs/bundle.h"
#include "support/local_run.h"

namespace {

// The input as a pack's one asset, which gets the fuzzer past the checksums of a zip file.
class SingleAsset final : public engine::AssetSource {
public:
    explicit SingleAsset(std::string json) : _json(std::move(json)) {}

    bool Contains(std::string_view name) const override { return name == "a.json"; }
    std::optional<std::string> Read(std::string_view name) const override {
        return Contains(name) ? std::optional(_json) : std::nullopt;
    }

private:
    std::string _json;
};

void Use(const std::shared_ptr<JourneyLevelData>& journey) {
    if (!journey) return;
    journey->GetTitle(false);
    journey->GetTitleForTracking();
    journey->GetListBadgePosition();
    journey->journeyAsset.gemSet.GetColorForNumber(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static LocalRun run;
    if (!run.runtime) run.Start();
    engine::Service<engine::Trace>().entries.clear();

    const std::string bytes(data, data + size);
    if (const Kavrin::Bundle pack = platform::ContentPack::FromBytes("fuzzed", bytes)) {
        Use(Kavrin::LoadFirstAsset<JourneyLevelData>(pack));
        Kavrin::LoadFirstAsset<Kavrin::JourneyAssetData>(pack);
    }
    const auto asset = std::make_shared<SingleAsset>(bytes);
    Use(engine::LoadAsset<JourneyLevelData>("a", asset));
    engine::LoadAsset<Kavrin::JourneyAssetData>("a", asset);
    return 0;
}
