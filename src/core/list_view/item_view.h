#pragma once

#include <any>

#include "engine/scene/node.h"

/// One kind of row of a ListView, wrapped round a copy of the row template.
class ItemView {
public:
    static constexpr int FREE = -1;

    explicit ItemView(engine::Node& row) : node(row) {}
    virtual ~ItemView() = default;

    virtual void SetData(const std::any& item, int index, int count) = 0;
    /// Along the scroll axis.
    virtual float GetPrefferedSize() const = 0;

    engine::Handle<engine::Node> node;
    bool isShowing = false;
    /// The index of the item that it shows.
    int lastDataIndex = FREE;
};
