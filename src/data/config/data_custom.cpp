/*
 * Turns a tagged JSON object from the defaults table into a typed object behind the DataCustom
 * interface. ReadField looks the tag up in a fixed list of names, and the maker found there parses
 * the data into its own record type. GetData later writes that record back as text, so callers
 * handle JSON and never need to know the type.
 */
#include "data/config/data_custom.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "data/config/remote_values.h"
#include "data/config/special_event.h"
#include "data/store/record_fields.h"

namespace Kavrin {
namespace {

template <class T>
class DataOf final : public DataCustom {
public:
    static DataCustomPtr Make(const engine::FieldValue& data) {
        auto asset = std::make_shared<DataOf>();
        if (!RecordFields::FromJson(data.Json().dump(), asset->_data)) data.Fail("expected an object");
        return asset;
    }

    std::string GetData() const override {
        // A copy gives ToJson an object that is not const, as _data is within this method.
        T data = _data;
        return RecordFields::ToJson(data);
    }

private:
    T _data;
};

struct Kind {
    std::string_view name;
    DataCustomPtr (*make)(const engine::FieldValue& data);
};

// The names are compared exactly with "$type" in the table's file, so renaming one here breaks the
// entries that use it.
constexpr std::array KINDS = {
    Kind{"AudioAdsSO", DataOf<AudioAdsSetting>::Make},
    Kind{"FBUnlockedAchievementSO", DataOf<UnlockedAchievement>::Make},
    Kind{"JourneyMasterBundleRemote", DataOf<JourneyMasterBundleConfig>::Make},
    Kind{"LevelManualRemote", DataOf<LevelRemoteConfig>::Make},
    Kind{"JourneyManualRemote", DataOf<JourneyRemoteConfig>::Make},
    Kind{"MatchingPairsHighestStageSO", DataOf<PairOnHighestStageData>::Make},
    Kind{"MatchingPairsPerStageSO", DataOf<PairOnStageData>::Make},
    Kind{"NumbersPerStageSO", DataOf<NumbersPerStage>::Make},
    Kind{"ReviveConfigSO", DataOf<ReviveConfig>::Make},
    Kind{"SpecialEventSO", DataOf<SpecialEvent>::Make},
    Kind{"SupportStageClassicSO", DataOf<SupportStageClassic>::Make},
    Kind{"TimeBetweenAddRow2SO", DataOf<TimeBetweenAddRow2>::Make},
};

}  // namespace

void ReadField(const engine::FieldValue& value, DataCustomPtr& field) {
    // Cleared first, so that a null value yields an empty pointer and not an earlier default.
    field = nullptr;
    if (value.IsNull()) return;
    const auto type = value.Member("$type");
    const auto data = value.Member("Data");
    if (!type || !data) value.Fail(R"(expected "$type" and "Data")");
    const auto* kind = std::ranges::find(KINDS, type->AsText(), &Kind::name);
    // The line below relies on Fail not returning, since kind would then point past the list.
    if (kind == KINDS.end()) type->Fail("unknown kind of default");
    field = kind->make(*data);
}

}  // namespace Kavrin
