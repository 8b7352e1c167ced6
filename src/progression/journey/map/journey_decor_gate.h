#pragma once

#include "engine/draw/image.h"

/// The gate before the first node of a strip: a view of the place behind a low door. While there is no
/// place to show it is an empty window, or an in-game ad.
class JourneyDecorGate : public engine::Component {
public:
    enum class Type { Journey, Event };

    /// A journey's gate closes while journeys are locked or over; an event's takes the event's door.
    void SetupGate();
    void SetPicture(const engine::Picture& picture);
    /// An empty picture keeps the layout's door.
    void SetDoor(const engine::Picture& picture);
    /// Takes the place away, and shows the empty window or the ad.
    void Close();
    /// The frame around the picture.
    engine::Node& Mask() const { return *_window; }

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override { SetupGate(); }

    Type _gateType = Type::Journey;
    engine::Handle<engine::Image> _imgLevel;
    engine::Handle<engine::Image> _imgDoor;
    engine::Handle<engine::Node> _window;
    engine::Handle<engine::Node> _gadsmeObject;
};
