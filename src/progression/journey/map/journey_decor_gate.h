#pragma once

#include "engine/draw/image.h"

/// The gate before the first node of a strip: a view of the place behind a low door. While there is no
/// place to show it is an empty window, or an in-game ad.
class JourneyDecorGate : public engine::Component {
public:
    void SetPicture(const engine::Picture& picture);
    /// An empty picture keeps the layout's door.
    void SetDoor(const engine::Picture& picture);
    void Close();

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Image> _imgLevel;
    engine::Handle<engine::Image> _imgDoor;
    engine::Handle<engine::Node> _window;
    engine::Handle<engine::Node> _gadsmeObject;
};
