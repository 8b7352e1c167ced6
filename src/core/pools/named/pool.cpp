/*
 * Makes copies of template nodes and hands out those that are switched off. All requests end in
 * GetMultiPooledObjectByIndex, which makes the first copies if needed, picks a template, looks for
 * a free copy, and applies the settings to it. No record of lent copies is kept, since the node's
 * active state tells.
 */
#include "core/pools/named/pool.h"

#include <algorithm>

#include "core/pools/named/pool_manager.h"
#include "core/utils/ilse_utils.h"
#include "engine/base/format.h"

using engine::Format;
using engine::Node;

namespace Sorbel {

// The name is read from the member because the parameter has been moved from by then. This relies
// on _settings being declared before _isRuntimeCreated.
Pool::Pool(PoolSettings settings)
    : _settings(std::move(settings)), _isRuntimeCreated(!PoolManager::PoolExists(_settings.name)) {}

void Pool::Initialize() {
    if (std::exchange(_inited, true)) return;
    _copies.resize(TemplateCount());
    for (int index = 0; index < TemplateCount(); ++index) {
        // A missing template does not stop the loop. Its list of copies stays empty, so the other
        // indexes still match their templates.
        if (!Template(index)) {
            engine::LogError(Format("[PoolManager] There's {0} attached prefab at pool: \"{1}\"",
                                    IsMulti() ? "not" : "no", Name()));
        }
        for (int made = 0; made < _settings.size; ++made) AddCopy(index, " ");
    }
}

Node* Pool::Template(int index) const {
    return (IsMulti() ? MultiPoolPrefabByIndex(index).prefab : _settings.singlePoolPrefab).Get();
}

Node* Pool::AddCopy(int index, std::string_view nameAddition) {
    const Node* original = Template(index);
    if (!original) return nullptr;
    Node& copy = PoolManager::SpawnObject(*original, _settings.objectsContainer.Get());
    copy.SetName(Format("{0}{1}{2}", copy.Name(), nameAddition, PoolManager::SpawnedObjectsAmount()));
    // A copy has to be off before it is stored, or it would count as in use.
    copy.SetActive(false);
    _copies[index].emplace_back(copy);
    if (IsMulti()) {
        InitGenericMultiObject(index, copy);
    } else {
        InitGenericSingleObject(copy);
    }
    return &copy;
}

// Adds up the weights until they reach the drawn number. With weights 50, 30 and 20, a draw of 65
// passes 50 and stops at 80, which gives index 1. If the sum stays below the draw, the first
// template serves.
int Pool::DrawTemplate() const {
    const int drawn = IlseUtils::RandomInt(1, 100);
    int reached = 0;
    for (int index = 0; index < TemplateCount(); ++index) {
        reached += MultiPoolPrefabByIndex(index).weight;
        if (reached >= drawn) return index;
    }
    engine::LogError(Format("[Pool Manager] Random value({0}) is out of weights sum range at pool: \"{1}\"",
                            drawn, Name()));
    return 0;
}

Node* Pool::GetPooledObject(const PooledObjectSettings& settings) {
    return GetMultiPooledObjectByIndex(-1, settings);
}

Node* Pool::GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& settings) {
    Initialize();
    if (index < 0) index = IsMulti() ? DrawTemplate() : 0;
    // Also catches a multi pool without templates, for which the draw gives 0.
    if (index >= TemplateCount()) return nullptr;

    // A copy that is on while its parent is off counts as free only with useActiveOnHierarchy.
    const auto free = std::ranges::find_if(_copies[index], [&](const auto& copy) {
        return copy && !(settings.useActiveOnHierarchy ? copy->IsActiveInHierarchy() : copy->IsActive());
    });
    Node* copy = free != _copies[index].end() ? free->Get() : nullptr;
    // Grows by one copy per request, and only for the chosen template, even if others have free
    // copies.
    if (!copy && _settings.autoSizeIncrement) copy = AddCopy(index, " e");
    if (copy) settings.ApplyTo(*copy);
    return copy;
}

// The result is a separate list, so callers can loop over it while _copies itself changes.
std::vector<Node*> Pool::AllCopies() const {
    std::vector<Node*> all;
    for (const auto& copies : _copies) {
        for (const auto& copy : copies) {
            if (copy) all.push_back(copy.Get());
        }
    }
    return all;
}

void Pool::ReturnToPoolEverything(bool resetParrent) {
    if (resetParrent) ResetParrents();
    for (Node* copy : AllCopies()) copy->SetActive(false);
}

void Pool::ResetParrents() {
    for (Node* copy : AllCopies())
        copy->SetParent(_settings.objectsContainer.Get(), engine::KeepPlace::World);
}

// The pool stays initialized, so the first set is not made again: later requests get copies only
// if autoSizeIncrement is on.
void Pool::Clear() {
    for (Node* copy : AllCopies()) copy->Destroy();
    for (auto& copies : _copies) copies.clear();
    OnPoolCleared();
}

// A multi pool with an empty template list answers true.
bool Pool::IsAllPrefabsAssigned() const {
    for (int index = 0; index < TemplateCount(); ++index) {
        if (!Template(index)) return false;
    }
    return true;
}

}  // namespace Sorbel
