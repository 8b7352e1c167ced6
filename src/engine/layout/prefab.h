#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/field_value.h"
#include "engine/scene/node.h"

namespace engine {

/// A layout file, from which nodes are made (docs/layouts.md). Cheap to copy; empty by default.
class Prefab {
public:
    Prefab() = default;
    /// The built-in "<path>.json" ("hd/dialogs/dialog_win"); empty when there is no such file.
    static Prefab Load(std::string_view path);

    explicit operator bool() const { return !_path.empty(); }
    const std::string& Path() const { return _path; }

    /// A new instance, whose creation hooks have run if it is active. Null, with an error logged that
    /// names file, node and key, when the layout is wrong or the prefab is empty.
    Node* Instantiate(Node* parent = nullptr) const;
    /// The same, answering the root's component.
    template <class T>
    T* Instantiate(Node* parent = nullptr) const {
        const Node* root = Instantiate(parent);
        return root ? root->Get<T>() : nullptr;
    }
    /// An instance outside the scene, on which no hook has run.
    std::unique_ptr<Node> Build() const;

private:
    std::string _path;
};

/// The layout's path below assets/ ("hd/templates/tile").
void ReadField(const FieldValue& value, Prefab& field);

}  // namespace engine
