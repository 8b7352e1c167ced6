#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/store/user_data.h"

namespace Kavrin {

struct SavedDataContainer {
    std::string uniqueName;
    std::shared_ptr<UserData> saveObject;
};

/// Several saved objects as one value, for a store that writes them together. LocalData writes each by
/// itself.
class GlobalSave {
public:
    GlobalSave() = default;
    explicit GlobalSave(std::vector<SavedDataContainer> saveObjects) : _saveObjects(std::move(saveObjects)) {}

    const std::vector<SavedDataContainer>& SaveObjects() const { return _saveObjects; }

private:
    std::vector<SavedDataContainer> _saveObjects;
};

}  // namespace Kavrin
