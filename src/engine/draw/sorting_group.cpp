/*
 * Binds the sort key and top-level flag that a scene walk applies to the subtree.
 */
#include "engine/draw/sorting_group.h"

#include "engine/layout/binding.h"

namespace engine {

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::Describe(Fields& fields) {
    fields("order", _sorting.order)("sortingLayer", _sorting.layer)("topLevel", _topLevel);
}

}  // namespace engine
