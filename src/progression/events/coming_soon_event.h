#pragma once

#include "engine/base/date_time.h"
#include "engine/draw/image.h"
#include "engine/ui/label.h"

class AdsObjectVisibilityHandler;
struct SpecialEventData;

/// The closed gate of an event that has not begun, and the time until it does.
class ComingSoonEvent : public engine::Component {
public:
    void Setup(const SpecialEventData& content, engine::TimeSpan timeLeft);
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void SetTitle(engine::TimeSpan timeLeft);

    engine::Handle<engine::Label> _txtTitleCommingSoon;
    engine::Handle<engine::Image> _gate;
    engine::Handle<AdsObjectVisibilityHandler> _adsObjectVisibilityHandler;
    const SpecialEventData* _eventData = nullptr;
};
