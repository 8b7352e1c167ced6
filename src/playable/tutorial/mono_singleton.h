#pragma once

#include "core/singletons/component_singletons.h"

namespace PlayableAds::Tutorial {

/// Found in the scene or created on first use. It goes with its scene, and a second one is not noticed.
template <class T>
class MonoSingleton : public SingletonComponent<T> {
public:
    static T& instance() {
        if (!Base::Held()) {
            T* found = engine::Scene::Current().Find<T>();
            Base::Held() = found ? found : &Base::CreateOnNewNode(engine::ShortTypeName(typeid(T)));
        }
        return *Base::Held();
    }
    static T& I() { return instance(); }
    static void SetInstance(T* instance) { Base::Held() = instance; }

private:
    using Base = SingletonComponent<T>;
};

}  // namespace PlayableAds::Tutorial
