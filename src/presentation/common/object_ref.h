#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/globals.h"
#include "engine/base/random.h"

/// A designer's list, written in a layout as an array.
template <class T>
class ObjectRef {
public:
    struct Pick {
        int index = -1;
        T value{};
    };

    ObjectRef() = default;
    explicit ObjectRef(std::vector<T> objs) : _objs(std::move(objs)) {}

    int Count() const { return static_cast<int>(_objs.size()); }
    const std::vector<T>& Items() const { return _objs; }
    /// The element at `index`, else the one at `def`, else an empty value.
    T Item(int index, int def = 0) const { return Has(index) ? _objs[index] : Has(def) ? _objs[def] : T{}; }

    /// One of the elements that are not excluded; index -1 when there is none.
    Pick Random(const std::vector<int>& excludes = {}) const {
        std::vector<int> candidates;
        for (int index = 0; index < Count(); ++index) {
            if (std::ranges::find(excludes, index) == excludes.end()) candidates.push_back(index);
        }
        if (candidates.empty()) return {};
        const int index =
            candidates[engine::Global<engine::Random>().Range(0, static_cast<int>(candidates.size()))];
        return {index, _objs[index]};
    }

    friend void ReadField(const engine::FieldValue& value, ObjectRef& field) {
        ReadField(value, field._objs);
    }

private:
    bool Has(int index) const { return index >= 0 && index < Count(); }

    std::vector<T> _objs;
};

using ColorRef = ObjectRef<engine::Color>;

/// A list of pictures that has none outside its range.
class SpriteRef : public ObjectRef<engine::Picture> {
public:
    engine::Picture Item(int index) const { return ObjectRef::Item(index, -1); }
};
