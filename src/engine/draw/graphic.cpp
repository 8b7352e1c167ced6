/*
 * Binds the fields that graphics share; Box and CameraView call this first in their own Describe
 * to keep them.
 */
#include "engine/draw/graphic.h"

#include "engine/assets/fields.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields("color", _color)("order", _sorting.order)("sortingLayer", _sorting.layer);
    fields("maskable", _maskable)("grey", _grey)("blocksPointer", blocksPointer);
}

}  // namespace engine
