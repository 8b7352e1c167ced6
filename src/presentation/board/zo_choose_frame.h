#pragma once

#include <memory>

#include "core/pools/pooling.h"
#include "engine/assets/picture.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"
#include "presentation/common/object_ref.h"

class ZoBoardItemObject;

enum class ChooseFrame { Swap, Hint, Normal, HintTutorial, GemHint };

/// A pooled, pulsing frame that marks a tile.
class ZoChooseFrame : public engine::Component, public IPoolable {
public:
    void SetFrame(ChooseFrame frameType, ZoBoardItemObject& item);
    ChooseFrame Kind() const { return _kind; }
    /// Joins the tile and pulses until it goes back to its pool.
    void ShowOn(const ZoBoardItemObject& item);

    int GetId() const override { return _id; }
    void SetId(int id) override { _id = id; }
    void SetPooling(std::weak_ptr<IPooling> pool) override;
    void Release() override;
    void GetBackPool();

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Image> _renderer;
    /// By ChooseFrame.
    SpriteRef _frames;
    engine::Curve _easeCurve{{{0, 0}, {1, 1}}};

    ChooseFrame _kind = ChooseFrame::Normal;
    engine::Tween _pulse;
    /// Where it waits: a tile that it stayed on could be destroyed with it.
    engine::Handle<engine::Node> _home;
    int _id = 0;
    std::weak_ptr<IPooling> _pool;
};
