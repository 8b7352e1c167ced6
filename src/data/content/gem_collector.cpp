/*
 * Looks up a gem kind's picture and colours by index, with a fallback for a kind that the lists
 * lack, and binds the members to their asset fields.
 */
#include "data/content/gem_collector.h"

#include "data/item_at.h"
#include "engine/assets/fields.h"

using engine::Color;
using Kavrin::ItemOr;

engine::Picture GemCollector::Item(int index) const {
    return ItemOr(_sprites, index);
}

Color GemCollector::GetColorForNumber(int idx) const {
    // Any stored alpha is replaced by 1, so the text colour comes out opaque.
    return ItemOr(_colorForTextNumber, idx, Color::Black()).WithAlpha(1);
}

Color GemCollector::GetColorForAnim(int idx) const {
    return ItemOr(_colorForAnim, idx, Color::Black()).WithAlpha(1);
}

void GemCollector::Describe(engine::Fields& fields) {
    fields("_sprites", _sprites);
    fields("_colorForTextNumber", _colorForTextNumber);
    fields("_colorForAnim", _colorForAnim);
    fields("_spriteHighlight", _spriteHighlight);
    fields("_spriteHolder", _spriteHolder);
}
