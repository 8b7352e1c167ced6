#pragma once

#include "engine/scene/node.h"
#include "screens/ui_fwd.h"

/// The home card of today's challenge: to play, to continue, or completed.
class DailyPanel : public engine::Component {
public:
    void UpdateDailyPanel();

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Label> txtTitle;

protected:
    void OnCreate() override;

private:
    void UpdateDate();
    static void PlayToday();
    static void ContinueToday();

    engine::Handle<engine::Button> _playDaily;
    engine::Handle<engine::Button> _continueDaily;
    engine::Handle<engine::Button> _completedDaily;
    engine::Handle<engine::Label> _dateText;
};
