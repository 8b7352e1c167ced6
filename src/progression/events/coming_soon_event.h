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
    void SetTitle(const std::string& title, engine::TimeSpan timeLeft);
    /// The text again, with that time to the start.
    void ShowTimeLeft(engine::TimeSpan timeLeft);
    /// Arms or disarms the gate's in-game ad, while such ads are on.
    void SetGadsmeToBeUpdated(bool update);

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Handle<engine::Label> _txtTitleCommingSoon;
    engine::Handle<engine::Image> _gate;
    engine::Handle<AdsObjectVisibilityHandler> _adsObjectVisibilityHandler;
    const SpecialEventData* _eventData = nullptr;
};
