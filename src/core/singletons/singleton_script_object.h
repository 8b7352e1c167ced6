#pragma once

#include <memory>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/base/globals.h"
#include "engine/base/type_name.h"

namespace Kavrin {

/// The configuration asset "GameAssets/<T>", read through T's Describe. T's Init(), if it has one,
/// runs after every load; a private one needs this base as a friend.
template <class T>
class SingletonScriptObject {
public:
    /// Null while the asset is missing; every call then tries again.
    static T* Ins() {
        if (!engine::Global<State>().instance) Reload();
        return engine::Global<State>().instance.get();
    }

    static void Reload() {
        State& state = engine::Global<State>();
        if (state.instance) state.replaced.push_back(state.instance);
        state.instance = engine::LoadAsset<T>("GameAssets/" + engine::ShortTypeName(typeid(T)));
        if (state.instance) CallInitMethod(*state.instance);
    }

private:
    struct State {
        std::shared_ptr<T> instance;
        /// Callers keep plain pointers into the asset.
        std::vector<std::shared_ptr<T>> replaced;
    };

    static void CallInitMethod([[maybe_unused]] T& asset) {
        if constexpr (requires { asset.Init(); }) asset.Init();
    }
};

}  // namespace Kavrin
