#pragma once

#include <optional>
#include <string>

#include "data/store/user_data.h"

namespace Kavrin {

/// A player's identity and audio switches. The game keeps its own switches in the profile and never loads
/// this.
class BasicUserData : public UserData {
public:
    static BasicUserData& Ins();

    std::optional<std::string> userID;
    std::string userName;
    std::optional<std::string> facebookID;
    bool soundOn = true;
    bool musicOn = true;

    std::string_view TypeName() const override { return "Kavrin.BasicUserData"; }
    void ListFields(RecordFields& field) override;
};

}  // namespace Kavrin
