#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/data_custom.h"
#include "platform/remote_config_client.h"

namespace engine {
class Fields;
}

namespace Kavrin {

/// The built-in default of one remote key.
struct TableEntry {
    enum class ValueType { Bool, Int, String, Path, Data };

    std::string key{};
    ValueType type = ValueType::Bool;
    std::string value{};  // for Path, the name of a built-in file that holds the text
    DataCustomPtr CustomData{};

    int GetIntValue() const;
    bool GetBoolValue() const;
    /// Nothing when a Path entry's file is missing.
    std::optional<std::string> GetStringValue() const;
    const DataCustom* GetData() const { return CustomData.get(); }
    void ShowLog() const;

    void Describe(engine::Fields& fields);
};

struct TableEntryList {
    std::vector<TableEntry> array;

    void Describe(engine::Fields& fields);
};

/// The built-in defaults of the remote configuration. A key that it lacks is logged and reads -1, false or
/// "".
struct DataTable {
    static constexpr std::string_view BUILT_IN_PATH = "GameAssets/DataTable";

    TableEntryList entries;

    /// Of entries with one key, these take the first ...
    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    /// ... and this the last.
    platform::RemoteConfigClient::Defaults GetAllValue() const;

    void Describe(engine::Fields& fields);
};

using RemoteDefaultData = DataTable;

}  // namespace Kavrin
