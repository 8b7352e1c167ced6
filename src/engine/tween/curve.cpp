/*
 * Evaluates a keyed curve as cubic Hermite pieces and reads its keys from data. `ReadField`
 * refuses keys that go back in time, because the binary search in `Evaluate` relies on their
 * order.
 */
#include "engine/tween/curve.h"

#include <algorithm>

#include "engine/assets/field_value.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Slopes are per unit of time while `t` runs from 0 to 1, hence the factor `span`. With slopes
    // of 0, keys (0, 0) and (2, 10) give 10 * 0.25 * 2 = 5 at time 1.
    return from.value * (1 + 2 * t) * rest * rest + from.outSlope * span * t * rest * rest +
           next->value * t * t * (3 - 2 * t) - next->inSlope * span * t * t * rest;
}

void ReadField(const FieldValue& value, Curve& field) {
    field.keys.clear();
    for (size_t index = 0; index < value.Size(); ++index) {
        const FieldValue key = value[index];
        if (key.Size() != 2 && key.Size() != 4)
            key.Fail("expected [time, value] or [time, value, inSlope, outSlope]");
        const auto number = [&key](size_t at) {
            return at < key.Size() ? static_cast<float>(key[at].AsNumber()) : 0;
        };
        // Equal times pass and make a jump, since `Evaluate` starts from the later of the two
        // keys.
        if (!field.keys.empty() && number(0) < field.keys.back().time)
            key.Fail("the keys are not in order of time");
        field.keys.push_back({number(0), number(1), number(2), number(3)});
    }
}

}  // namespace engine
