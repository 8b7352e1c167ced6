#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Places its active children, at their own sizes, in a row, a column or a grid. It works at the end of
/// every frame in which something changed.
class LayoutGroup : public Component {
public:
    enum class Direction { Row, Column, Grid };

    Direction direction = Direction::Row;
    /// Of a grid, whose cells are as large as its largest child.
    int columns = 1;
    Vec2 spacing{0};
    Insets padding;
    /// Where the children sit in the spare room, as fractions from the bottom left.
    Vec2 align{0.5f};
    /// Whether the node takes the width and the height of what it holds.
    bool fitWidth = false;
    bool fitHeight = false;
    /// Whether a row runs from the right in a right-to-left language.
    bool mirrors = false;

    /// Works now.
    void Arrange();

    void Describe(Fields& fields) override;

private:
    void OnLayout() override { Arrange(); }
};

/// Keeps its node out of the parent's LayoutGroup, as for a background.
class IgnoreLayout : public Component {};

}  // namespace engine
