#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Brush;

/// Where something comes in the order of drawing among the other members of its SortingGroup (or of the
/// scene): by layer, then order, then place in the hierarchy. Later is on top.
struct SortKey {
    int layer = 0;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// Anything that is drawn, on the board and in the interface alike. It fills its node's rectangle.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { SetVisibleValue(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    SortKey Sorting() const { return _sorting; }
    int SortingOrder() const { return _sorting.order; }
    void SetSortingOrder(int order) { SetVisibleValue(_sorting.order, order); }
    void SetSortingLayer(int layer) { SetVisibleValue(_sorting.layer, layer); }

    /// When not, the masks above it do not clip it.
    bool IsMaskable() const { return _maskable; }
    void SetMaskable(bool maskable) { SetVisibleValue(_maskable, maskable); }
    /// Drawn without colour, as a disabled thing is.
    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey) { SetVisibleValue(_grey, grey); }

    /// Whether presses on its rectangle stop here, however transparent it is. Off by default.
    bool blocksPointer = false;

    virtual void Draw(Brush& brush) const = 0;
    /// Whether nothing is drawn outside the rectangle, so that it can be skipped when that is hidden.
    virtual bool StaysInRect() const { return false; }
    void Describe(Fields& fields) override;

private:
    Color _color;
    SortKey _sorting;
    bool _maskable = true;
    bool _grey = false;
};

}  // namespace engine
