#pragma once

#include <array>

#include "engine/scene/node.h"
#include "screens/ui_fwd.h"

/// The score tab's best scores by period, and the best classic stage.
class ScoreTable : public engine::Component {
public:
    void Refresh();
    /// Orders the rows for the reading direction now, not only at the end of the frame.
    void UpdateLayout();

    void Describe(engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    /// By ScoreType.
    std::array<engine::Handle<engine::Label>, 5> _scores;
    engine::Handle<engine::Label> _bestStage;
};
