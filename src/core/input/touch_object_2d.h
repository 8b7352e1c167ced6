#pragma once

#include "core/screen/rect_ex.h"
#include "engine/base/signal.h"

namespace Tamrix {

/// Follows a touch that begins inside its RectEx, whatever lies above. The hooks get screen positions.
class TouchObject2D : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    virtual void OnTouchReleased(engine::Vec2 /*position*/) {}
    /// Released outside the area.
    virtual void OnTouchCancel(engine::Vec2 /*position*/) {}
    virtual void OnTouchBegan(engine::Vec2 /*position*/) {}
    virtual void OnTouchMove(engine::Vec2 /*position*/) {}

private:
    void OnUpdate() override;
    bool IsHit(engine::Vec2 position);

    /// The one on this node unless set.
    engine::Handle<Kavrin::RectEx> _rectEx;
    engine::Vec2 _lastTouchPosition{0};
    bool _isTouchBegan = false;
};

/// Its node follows the finger.
class TouchDrag : public TouchObject2D {
public:
    engine::Signal<engine::Vec2> Began;
    engine::Signal<engine::Vec2, engine::Node&> Released;

private:
    void OnTouchBegan(engine::Vec2 position) override;
    void OnTouchMove(engine::Vec2 position) override;
    void OnTouchReleased(engine::Vec2 position) override { Released(position, GetNode()); }

    engine::Vec2 _touchOffset{0};
};

struct TouchData {
    engine::Handle<engine::Node> Object;
    engine::Vec2 WorldPosition{0};
    engine::Vec2 TouchPosition{0};

    void SetData(engine::Node& object, engine::Vec2 worldPosition, engine::Vec2 touchPosition);
};

/// Reports its touches; a cancelled one just stops.
class TouchHandle2D : public TouchObject2D {
public:
    engine::Signal<const TouchData&> Began;
    engine::Signal<const TouchData&> Moved;
    engine::Signal<const TouchData&> Released;

private:
    void OnTouchBegan(engine::Vec2 position) override { Began(DataAt(position)); }
    void OnTouchMove(engine::Vec2 position) override { Moved(DataAt(position)); }
    void OnTouchReleased(engine::Vec2 position) override { Released(DataAt(position)); }
    const TouchData& DataAt(engine::Vec2 position);

    TouchData _touchData;
};

namespace MiniGames {

/// A button of the world.
class TouchZone : public TouchObject2D {
public:
    engine::Signal<> Released;

private:
    void OnTouchReleased(engine::Vec2 /*position*/) override { Released(); }
};

}  // namespace MiniGames
}  // namespace Tamrix
