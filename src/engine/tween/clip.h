#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/tween/ease.h"

namespace engine {

class FieldValue;
class Fields;
class Node;

/// A keyframed animation of some nodes of a layout.
struct Clip {
    /// X and Y are anchored. Alpha is that of the node's CanvasGroup, or else of its graphic.
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

    struct Key {
        float time = 0;
        float value = 0;
        /// Of the way from the key before.
        Ease ease = Ease::InOutSine;
    };

    struct Track {
        Handle<Node> node;
        Property property = Property::Alpha;
        std::vector<Key> keys;

        float ValueAt(float time) const;
        void Describe(Fields& fields);
    };

    std::string name;
    float duration = 1;
    std::vector<Track> tracks;

    /// Gives every track's property its value at `time`.
    void Show(float time) const;
    void Describe(Fields& fields);
};

/// [time, value] or [time, value, "OutBack"]
void ReadField(const FieldValue& value, Clip::Key& field);

}  // namespace engine
