#pragma once

#include <memory>
#include <vector>

#include "core/pools/pooling.h"
#include "engine/scene/node.h"
#include "game/board/dynamic_array_2d.h"
#include "presentation/board/zo_board_item_object.h"

/// A pooled pairing of a place on a grid with the view that shows it.
template <class View>
class BoardItem : public engine::Object, public IPoolable {
public:
    int x = 0;
    int y = 0;
    engine::Handle<View> obj;

    View* GetObject() const { return obj.Get(); }

    int GetId() const override { return _id; }
    void SetId(int id) override { _id = id; }
    void SetPooling(std::weak_ptr<IPooling> pool) override { _pool = std::move(pool); }
    void Release() override {
        if (obj) obj->GetNode().SetActive(false);
    }
    void GetBackPool() {
        if (const auto pool = _pool.lock()) pool->GetBack(*this);
    }

private:
    int _id = 0;
    std::weak_ptr<IPooling> _pool;
};

/// A tile of the board view, as the game flow passes it around. The board view owns it.
class ZoBoardItem final : public BoardItem<ZoBoardItemObject> {
public:
    void Release() override {
        BoardItem::Release();
        if (obj) obj->Release();
    }
};

using TileList = std::vector<engine::Handle<ZoBoardItem>>;
using TileGrid = DynamicArray2D<engine::Handle<ZoBoardItem>>;
