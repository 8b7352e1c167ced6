#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Sorbel {

enum class PoolType { Single, Multi };

/// One template of a pool with several, drawn in `weight` percent of the requests.
struct MultiPoolPrefab {
    engine::Handle<engine::Node> prefab;
    int weight = 0;
    bool isWeightLocked = false;

    void Describe(engine::Fields& fields);
};

/// What a named pool is built from.
struct PoolSettings {
    using NodeHandle = engine::Handle<engine::Node>;

    PoolSettings() = default;
    PoolSettings(std::string name, NodeHandle prefab, int size, bool willGrow, NodeHandle container = {});
    PoolSettings(std::string name, std::vector<MultiPoolPrefab> prefabs, int size, bool willGrow,
                 NodeHandle container = {});

    // clang-format off
    PoolSettings& SetName(std::string value) { name = std::move(value); return *this; }
    PoolSettings& SetType(PoolType value) { type = value; return *this; }
    PoolSettings& SetSinglePrefab(NodeHandle value) { singlePoolPrefab = std::move(value); return *this; }
    PoolSettings& SetMultiPrefabsList(std::vector<MultiPoolPrefab> value) { multiPoolPrefabsList = std::move(value); return *this; }
    PoolSettings& SetSize(int value) { size = value; return *this; }
    PoolSettings& SetAutoSizeIncrement(bool value) { autoSizeIncrement = value; return *this; }
    PoolSettings& SetObjectsContainer(NodeHandle value) { objectsContainer = std::move(value); return *this; }
    PoolSettings& Reset() { return *this = PoolSettings(); }
    // clang-format on

    /// Shares what the locked weights leave of 100 evenly among the others.
    void RecalculateWeights();
    void Describe(engine::Fields& fields);

    std::string name;
    PoolType type = PoolType::Single;
    NodeHandle singlePoolPrefab;
    std::vector<MultiPoolPrefab> multiPoolPrefabsList;
    /// Copies made of each template at the start.
    int size = 10;
    /// Whether a further copy is made when all are in use.
    bool autoSizeIncrement = true;
    NodeHandle objectsContainer;
};

/// How a copy is prepared when it is handed out. What is not set is left as it is.
struct PooledObjectSettings {
    // clang-format off
    PooledObjectSettings& SetActivate(bool value) { activate = value; return *this; }
    PooledObjectSettings& SetPosition(engine::Vec2 value) { position = value; return *this; }
    PooledObjectSettings& SetLocalPosition(engine::Vec2 value) { localPosition = value; return *this; }
    PooledObjectSettings& SetEulerRotation(float value) { eulerRotation = value; return *this; }
    PooledObjectSettings& SetLocalScale(engine::Vec2 value) { localScale = value; return *this; }
    PooledObjectSettings& SetParrent(engine::Node* value) { parrent = value; return *this; }
    // clang-format on

    void ApplyTo(engine::Node& copy) const;

    bool activate = true;
    /// A copy under a parent that is off counts as free too.
    bool useActiveOnHierarchy = false;
    std::optional<engine::Vec2> position = {};
    std::optional<engine::Vec2> localPosition = {};
    std::optional<float> eulerRotation = {};
    std::optional<engine::Vec2> localScale = {};
    std::optional<engine::Handle<engine::Node>> parrent = {};
};

}  // namespace Sorbel
