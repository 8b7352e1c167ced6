#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "game/board/dynamic_array_2d.h"

/// A view of a grid of items: where its cells lie, and how the view of one is made.
template <class Item, class View>
class GridBoardUI : public engine::Component {
public:
    int BOARD_WIDTH = 5;
    int BOARD_HEIGHT = 5;
    /// The place of cell (0, 0), and the step to the next column and row.
    engine::Vec2 BOARD_ITEM_OFFSET_POSITION{-2.715f, 2.715f};
    engine::Vec2 BOARD_ITEM_DELTA_POSITION{1.35f, 1.35f};

    virtual const DynamicArray2D<engine::Handle<Item>>& Board() const { return _board; }
    virtual engine::Vec2 GetItemObjectPosition(int x, int y) const {
        return BOARD_ITEM_OFFSET_POSITION + BOARD_ITEM_DELTA_POSITION * engine::Vec2(x, -y);
    }
    virtual View& CreateBoardItemObject() = 0;

    void Describe(engine::Fields& fields) override {
        fields("offset", BOARD_ITEM_OFFSET_POSITION)("pitch", BOARD_ITEM_DELTA_POSITION);
    }

private:
    DynamicArray2D<engine::Handle<Item>> _board;
};
