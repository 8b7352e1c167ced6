#pragma once

#include <vector>

namespace engine {

class FieldValue;

/// A designer's curve: cubic pieces through keys in order of time, flat beyond its ends.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    std::vector<Key> keys;

    bool IsEmpty() const { return keys.empty(); }
    float Evaluate(float time) const;
};

/// [[time, value], [time, value, inSlope, outSlope], ...]
void ReadField(const FieldValue& value, Curve& field);

}  // namespace engine
