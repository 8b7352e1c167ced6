/*
 * Turns a moment of a clip into a pose. `Show` walks the tracks, `ValueAt` interpolates between
 * the keys around that time, and `Set` writes the number to the track's property of its node.
 * Nothing here keeps time or remembers the last pose, so moments can be shown in any order.
 * `ReadField` takes a key in its short list form.
 */
#include "engine/tween/clip.h"

#include <algorithm>

#include "engine/draw/graphic.h"
#include "engine/layout/binding.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

void SetAlpha(const Node& node, float alpha) {
    // The group goes first, so a node with both fades as a group and its graphic's own alpha is
    // left alone.
    if (auto* group = node.Get<CanvasGroup>()) {
        group->SetAlpha(alpha);
    } else if (auto* graphic = node.Get<Graphic>()) {
        graphic->SetAlpha(alpha);
    }
}

void Set(Node& node, Clip::Property property, float value) {
    using enum Clip::Property;
    switch (property) {
        case X: node.SetAnchoredPosition({value, node.AnchoredPosition().y}); break;
        case Y: node.SetAnchoredPosition({node.AnchoredPosition().x, value}); break;
        case Scale: node.SetLocalScale(value); break;
        case ScaleX: node.SetLocalScale({value, node.LocalScale().y}); break;
        case ScaleY: node.SetLocalScale({node.LocalScale().x, value}); break;
        case Rotation: node.SetRotation(value); break;
        case Alpha: SetAlpha(node, value); break;
    }
}

}  // namespace

float Clip::Track::ValueAt(float time) const {
    // Needs keys sorted by time, and at least one. `next` is the first key strictly later than
    // `time`, so of several keys at one time the last wins, and the divisor below stays above
    // zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    const Key& from = *std::prev(next);
    if (next == keys.end()) return from.value;
    return Lerp(from.value, next->value, Evaluate(next->ease, (time - from.time) / (next->time - from.time)));
}

void Clip::Track::Describe(Fields& fields) {
    fields("node", node)("property", property)("keys", keys);
}

void Clip::Show(float time) const {
    for (const Track& track : tracks) {
        if (track.node && !track.keys.empty()) Set(*track.node, track.property, track.ValueAt(time));
    }
}

void Clip::Describe(Fields& fields) {
    fields("name", name)("duration", duration)("tracks", tracks);
}

void ReadField(const FieldValue& value, Clip::Key& field) {
    if (value.Size() != 2 && value.Size() != 3) value.Fail("expected [time, value] or [time, value, ease]");
    ReadField(value[0], field.time);
    ReadField(value[1], field.value);
    if (value.Size() == 3) ReadField(value[2], field.ease);
}

}  // namespace engine
