/*
 * Arranges a node's children in two passes. Cells lays out rectangles from the top left with y
 * down, ignoring padding and alignment; Arrange then measures the block they cover, resizes the
 * node if it is to fit, and moves each child into its cell with y up. Children keep their own
 * sizes; only their positions change.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/layout/binding.h"
#include "engine/locale/localization.h"

namespace engine {
namespace {

/// Each child's cell, from the top left of the block, y down.
std::vector<Rect> Cells(const LayoutGroup& group, const std::vector<Node*>& children) {
    Vec2 largest(0);
    for (const Node* child : children) largest = glm::max(largest, child->Size());

    std::vector<Rect> cells;
    Vec2 next(0);
    // At least one, as the grid divides by it.
    const int columns = std::max(group.columns, 1);
    for (const Node* child : children) {
        if (group.direction == LayoutGroup::Direction::Row) {
            cells.push_back(Rect::FromSize(next, {child->Size().x, largest.y}));
            next.x = cells.back().max.x + group.spacing.x;
        } else if (group.direction == LayoutGroup::Direction::Column) {
            cells.push_back(Rect::FromSize(next, {largest.x, child->Size().y}));
            next.y = cells.back().max.y + group.spacing.y;
        } else {
            // The number of cells made so far is this child's index: with 3 columns the fifth
            // child has index 4, so row 1, column 1.
            const auto [row, column] = std::div(static_cast<int>(cells.size()), columns);
            cells.push_back(Rect::FromSize(Vec2(column, row) * (largest + group.spacing), largest));
        }
    }
    return cells;
}

}  // namespace

REGISTER_COMPONENT(LayoutGroup);
REGISTER_COMPONENT(IgnoreLayout);

void LayoutGroup::Arrange() {
    Node& node = GetNode();
    std::vector<Node*> children = node.Children();
    std::erase_if(children, [](const Node* child) {
        return !child->IsActive() || child->IsBeingDestroyed() || child->Get<IgnoreLayout>();
    });
    const std::vector<Rect> cells = Cells(*this, children);
    Vec2 block(0);
    for (const Rect& cell : cells) block = glm::max(block, cell.max);

    const Vec2 low(padding.left, padding.bottom);
    const Vec2 high(padding.right, padding.top);
    const Vec2 fitted = block + low + high;
    const Vec2 size(fitWidth ? fitted.x : node.Size().x, fitHeight ? fitted.y : node.Size().y);
    // Comes before LocalRect is read below, so the corner is reckoned from the new size.
    if (glm::distance(size, node.Size()) > 1e-3f) node.SetSize(size);

    const bool mirrored = mirrors && Global<Localization>().IsRightToLeft();
    const Vec2 fraction(mirrored ? 1 - align.x : align.x, align.y);
    const Vec2 corner = node.LocalRect().min + low + (size - fitted) * fraction;
    for (size_t index = 0; index < children.size(); ++index) {
        const Rect& cell = cells[index];
        const Rect own = children[index]->LocalRect();
        // Turns y up and, if mirrored, runs the cells from the right: in a block 210 wide, cells
        // at 0 to 100 and 110 to 210 start at 110 and 0.
        const Vec2 cellCorner(mirrored ? block.x - cell.max.x : cell.min.x, block.y - cell.max.y);
        // Subtracting own.min puts the child's lower left corner, not its origin, at the place.
        children[index]->SetLocalPosition(corner + cellCorner + (cell.Size() - own.Size()) * fraction -
                                          own.min);
    }
}

void LayoutGroup::Describe(Fields& fields) {
    fields("direction", direction)("columns", columns)("spacing", spacing)("padding", padding)("align",
                                                                                               align);
    fields("fitWidth", fitWidth)("fitHeight", fitHeight)("mirrors", mirrors);
}

}  // namespace engine
