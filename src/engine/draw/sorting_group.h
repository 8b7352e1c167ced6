#pragma once

#include "engine/draw/graphic.h"

namespace engine {

/// Makes its subtree sort as one thing; what is inside is sorted only against each other.
class SortingGroup : public Component {
public:
    SortKey Sorting() const { return _sorting; }
    int Order() const { return _sorting.order; }
    void SetOrder(int order) { SetVisibleValue(_sorting.order, order); }
    void SetSortingLayer(int layer) { SetVisibleValue(_sorting.layer, layer); }
    /// Sorted against the whole scene rather than within the enclosing group.
    bool IsTopLevel() const { return _topLevel; }
    void SetTopLevel(bool topLevel) { SetVisibleValue(_topLevel, topLevel); }

    void Describe(Fields& fields) override;

private:
    SortKey _sorting;
    bool _topLevel = false;
};

}  // namespace engine
