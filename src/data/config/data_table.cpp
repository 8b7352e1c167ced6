/*
 * Looks up built-in defaults by key and converts their stored text to the type asked for. Single
 * reads go through Find, which logs a missing key, and then through the entry's own conversion,
 * which logs text that does not parse. GetAllValue instead walks the whole list and converts each
 * entry by its declared type, to give the remote client one map of defaults.
 */
#include "data/config/data_table.h"

#include <algorithm>

#include "core/log/game_log.h"
#include "data/text_values.h"
#include "engine/assets/fields.h"

namespace Kavrin {
namespace {

const TableEntry* Find(const TableEntryList& entries, std::string_view key) {
    const auto entry = std::ranges::find(entries.array, key, &TableEntry::key);
    // Points into the vector, so it holds only until the list changes.
    if (entry != entries.array.end()) return &*entry;
    GameLog::LogE("Kavrin: Your key is not inited");
    return nullptr;
}

}  // namespace

// Text that is no integer reads 0, whereas DataTable::GetInt gives -1 for a key that is absent.
int TableEntry::GetIntValue() const {
    const auto number = ParseInt(value);
    if (!number) GameLog::LogE("Kavrin: Your key is not integer");
    return number.value_or(0);
}

bool TableEntry::GetBoolValue() const {
    const auto flag = ParseBool(value);
    if (!flag) GameLog::LogE("Kavrin: Your key is not bool");
    return flag.value_or(false);
}

// A Path is read from its file and Data is written out as JSON; the other types, Bool and Int
// included, give their stored text unchanged.
std::optional<std::string> TableEntry::GetStringValue() const {
    if (type == ValueType::Path) return engine::BuiltInAssets()->Read(value);
    if (type != ValueType::Data) return value;
    if (CustomData) return CustomData->GetData();
    GameLog::LogE("SOS: Custom data is null");
    return "";
}

void TableEntry::ShowLog() const {
    switch (type) {
        case ValueType::Bool: return GameLog::LogC(engine::Format("Remote:{0}", GetBoolValue()));
        case ValueType::Int: return GameLog::LogC(engine::Format("Remote:{0}", GetIntValue()));
        case ValueType::Data: return;
        default: return GameLog::LogC("Remote:" + GetStringValue().value_or(""));
    }
}

void TableEntry::Describe(engine::Fields& fields) {
    fields("key", key)("type", type)("value", value)("CustomData", CustomData);
}

void TableEntryList::Describe(engine::Fields& fields) {
    fields("array", array);
}

int DataTable::GetInt(std::string_view key) const {
    const TableEntry* entry = Find(entries, key);
    return entry ? entry->GetIntValue() : -1;
}

bool DataTable::GetBool(std::string_view key) const {
    const TableEntry* entry = Find(entries, key);
    return entry && entry->GetBoolValue();
}

std::string DataTable::GetString(std::string_view key) const {
    const TableEntry* entry = Find(entries, key);
    // A missing key and a missing file both end as "", so the caller cannot tell them apart.
    return entry ? entry->GetStringValue().value_or("") : "";
}

platform::RemoteConfigClient::Defaults DataTable::GetAllValue() const {
    platform::RemoteConfigClient::Defaults values;
    // Assignment by key lets a later duplicate replace an earlier one. A Path entry whose file is
    // missing is logged and left out, so the client gets no default for it rather than an empty
    // one.
    for (const TableEntry& entry : entries.array) {
        if (entry.type == TableEntry::ValueType::Bool) {
            values[entry.key] = entry.GetBoolValue();
        } else if (entry.type == TableEntry::ValueType::Int) {
            values[entry.key] = entry.GetIntValue();
        } else if (auto text = entry.GetStringValue()) {
            values[entry.key] = std::move(*text);
        } else {
            GameLog::LogE("Load data entry path id: " + entry.key + " value:" + entry.value +
                          " with~ exception: there is no such file");
        }
    }
    return values;
}

void DataTable::Describe(engine::Fields& fields) {
    fields("entries", entries);
}

}  // namespace Kavrin
