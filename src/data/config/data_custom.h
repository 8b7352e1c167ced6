#pragma once

#include <memory>
#include <string>

namespace engine {
class FieldValue;
}

namespace Kavrin {

/// The default of a remote key whose value is a JSON object. In the table's file it is written
/// {"$type": "ReviveConfigSO", "Data": {...}}; the kinds are listed in the source file.
class DataCustom {
public:
    virtual ~DataCustom() = default;

    /// The default object as JSON text, every member written out.
    virtual std::string GetData() const = 0;
};

using DataCustomPtr = std::shared_ptr<const DataCustom>;

void ReadField(const engine::FieldValue& value, DataCustomPtr& field);

}  // namespace Kavrin
