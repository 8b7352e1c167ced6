/*
 * Maps numeric ids to layout paths and makes a new instance through ResourceManager on each load.
 * An id must be registered before LoadAsset is called with it.
 */
#include "core/resources/object_factory.h"

#include <stdexcept>

#include "core/resources/resource_manager.h"

namespace Common::ObjectFactory {

void ObjectFactory::Register(int id, const std::string& assetPath) {
    // try_emplace keeps an existing path, so repeating the same pair is harmless, while a
    // different path for the id throws and leaves the first in place.
    if (_registedAssets.try_emplace(id, assetPath).first->second != assetPath) {
        throw std::invalid_argument(engine::Format("Cannot register id {0} for path {1}", id, assetPath));
    }
}

engine::Node* ObjectFactory::LoadAsset(int id) {
    if (!_registedAssets.contains(id))
        throw std::invalid_argument(engine::Format("Id {0} hasn't register yet.", id));
    // The check above matters, since operator[] would add an empty path for an unknown id.
    const std::string& path = _registedAssets[id];
    engine::Node* instance = ResourceManager::Instance().LoadPrefab(path);
    if (!instance) throw std::invalid_argument(engine::Format("Path {0} is wrong.", path));
    return instance;
}

}  // namespace Common::ObjectFactory
