#pragma once

#include "engine/draw/image.h"
#include "engine/ui/label.h"

/// One month on the Trophies page: its trophy, name and days won.
class Trophy : public engine::Component {
public:
    void SwitchToMonth(int month, int year);
    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Image> _trophy;
    engine::Handle<engine::Label> _monthText;
    engine::Handle<engine::Label> _dayWin;
};
