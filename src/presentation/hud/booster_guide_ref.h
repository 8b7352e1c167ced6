#pragma once

#include <string>

#include "data/types/game_mode.h"
#include "presentation/common/object_ref.h"

/// What the guide says about a booster.
struct BoosterGuide {
    Booster type = Booster::Add;
    engine::Picture icon;
    /// A term.
    std::string content;

    void Describe(engine::Fields& fields) { fields("type", type)("icon", icon)("content", content); }
};

class BoosterGuideRef : public ObjectRef<BoosterGuide> {
public:
    /// An empty entry when the booster has none.
    BoosterGuide Get(Booster type) const {
        const auto entry = std::ranges::find(Items(), type, &BoosterGuide::type);
        return entry == Items().end() ? BoosterGuide() : *entry;
    }
};
