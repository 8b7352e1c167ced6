#pragma once

#include <vector>

#include "engine/scene/node.h"

class GemUI;

/// One kind of gem that the current game asks for.
struct GemGoal {
    /// In the playing gem set; past its end it wraps round.
    int picture = 0;
    int target = 0;
    int collected = 0;

    /// In the order of the game's target table.
    static std::vector<GemGoal> OfCurrentGame();
};

/// The gems of a result's summary, arranged by how many kinds there are.
class GemSlots : public engine::Component {
public:
    /// Shows one slot per goal, with the number still missing if the slot has a counter.
    void Show(const std::vector<GemGoal>& goals);

    void Describe(engine::Fields& fields) override;

private:
    struct Place {
        /// Its own Image, if any, is the gem's holder; a GemUI is below it.
        engine::Handle<engine::Node> slot;
        engine::Vec2 at{0};
        float scale = 1;

        void Describe(engine::Fields& fields);
    };

    /// For one kind, for two, and so on.
    std::vector<std::vector<Place>> _arrangements;
};
