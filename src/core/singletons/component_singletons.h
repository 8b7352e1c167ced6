#pragma once

// Bases for components that exist once per run. They differ in where the instance comes from, whether
// it survives a change of scene, and what becomes of a second one. A class that overrides OnCreate,
// OnDestroy or OnQuit runs the base's step first.

#include <mutex>
#include <string>
#include <vector>

#include "core/log/game_log.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene.h"

/// What all the bases share: the run's handle to the instance.
template <class T>
class SingletonComponent : public engine::Component {
public:
    /// The instance if there is one already; safe while the scene is being torn down.
    static T* Existing() { return engine::Globals::Exists() ? Held().Get() : nullptr; }

protected:
    static engine::Handle<T>& Held() { return engine::Global<Slot>().instance; }
    static std::vector<T*> FindAllInScene() { return engine::Scene::Current().FindAll<T>(); }
    static T& CreateOnNewNode(std::string name) { return engine::Node::Create(std::move(name)).Add<T>(); }

    /// Looks in the scene first, and otherwise makes one on a node named after T.
    static T& FindOrCreate() {
        const std::string name = engine::ShortTypeName(typeid(T));
        GameLog::LogI("Don't have " + name + " on Scene");
        const std::vector<T*> found = FindAllInScene();
        if (found.size() > 1) GameLog::LogE("There is more than one " + name + " in the scene.");
        Held() = found.empty() ? &CreateOnNewNode(name) : found.front();
        return *Held();
    }

    /// True when another instance is held; this one's node then goes at the end of the frame.
    bool DestroyIfDuplicate() {
        const bool isDuplicate = Held() && Held().Get() != this;
        if (isDuplicate) GetNode().Destroy();
        return isDuplicate;
    }

    /// The first to be created wins, and is kept across scenes.
    void BecomeInstance() {
        if (DestroyIfDuplicate()) return;
        Held() = static_cast<T*>(this);
        GetNode().KeepAcrossScenes();
    }

private:
    struct Slot {
        engine::Handle<T> instance;
    };
};

/// Found or created on first use, and kept across scenes.
template <class T>
class SingletonPersistentAutoCreate : public SingletonComponent<T> {
public:
    static T& Instance() {
        if (!Base::Held()) Base::FindOrCreate().GetNode().KeepAcrossScenes();
        return *Base::Held();
    }

protected:
    void OnCreate() override { this->DestroyIfDuplicate(); }

private:
    using Base = SingletonComponent<T>;
};

/// Found or created on first use; it goes with its scene.
template <class T>
class SingletonMonoAutoCreate : public SingletonComponent<T> {
public:
    static T& Instance() { return Base::Held() ? *Base::Held() : Base::FindOrCreate(); }

protected:
    void OnQuit() override { Base::Held() = nullptr; }

private:
    using Base = SingletonComponent<T>;
};

/// Never created on demand: null until a layout or a caller has made one.
template <class T>
class SingletonMonoPersistent : public SingletonComponent<T> {
public:
    static T* Instance() { return SingletonComponent<T>::Existing(); }

protected:
    void OnCreate() override { this->BecomeInstance(); }
};

/// Registers itself when created; otherwise created on first use, on a node without a name.
template <class T, bool NAMED = false>
class ComponentSingleton : public SingletonComponent<T> {
public:
    static T& Instance() {
        if (!Base::Held()) {
            T* found = engine::Scene::Current().Find<T>();
            Base::Held() = found ? found : &Base::CreateOnNewNode(NAMED ? engine::TypeName(typeid(T)) : "");
        }
        return *Base::Held();
    }

    static void ResetSingleton() {
        if (!Base::Held()) return;
        engine::LogInfo("cal reset singleton");
        // Switched off, so that the search cannot find it again before it is gone.
        Base::Held()->GetNode().SetActive(false);
        Base::Held()->GetNode().Destroy();
        Base::Held() = nullptr;
    }

    /// For a caller that only wants the instance to exist: `Instance().Init()`.
    void Init() {}

protected:
    void OnCreate() override { this->BecomeInstance(); }

private:
    using Base = SingletonComponent<T>;
};

/// The same on a node named after T.
template <class T>
using ActiveComponentSingleton = ComponentSingleton<T, true>;

namespace Kavrin {

/// Found or created on first use and kept across scenes; T's public Init(), if it has one, then runs.
/// Once the component has been destroyed, as it is when the application quits, Ins() is null for good.
template <class T>
class SingletonMono : public SingletonComponent<T> {
public:
    static T* Ins() {
        if (!engine::Globals::Exists()) return nullptr;
        State& state = engine::Global<State>();
        if (state.applicationIsQuitting) {
            engine::LogWarning(
                "[Singleton] Instance '" + engine::TypeName(typeid(T)) +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        const std::scoped_lock lock(state.lock);
        if (!Base::Held()) Adopt();
        return Base::Held().Get();
    }

    void DestroyInstance() {
        if (Base::Held()) Base::Held()->Destroy();
        engine::Global<State>().applicationIsQuitting = true;
        Base::Held() = nullptr;
    }

protected:
    void OnDestroy() override { engine::Global<State>().applicationIsQuitting = true; }

private:
    using Base = SingletonComponent<T>;

    struct State {
        std::recursive_mutex lock;
        bool applicationIsQuitting = false;
    };

    static void Adopt() {
        const std::vector<T*> found = Base::FindAllInScene();
        T& instance = found.empty() ? Base::CreateOnNewNode("(singleton) " + engine::TypeName(typeid(T)))
                                    : *found.front();
        Base::Held() = instance;
        if (found.size() > 1) {
            engine::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 "
                "singleton! Reopening the scene might fix it.");
            return;
        }
        if constexpr (requires { instance.Init(); }) instance.Init();
        instance.GetNode().KeepAcrossScenes();
    }
};

}  // namespace Kavrin
