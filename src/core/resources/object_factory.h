#pragma once

#include <map>
#include <string>

#include "core/singletons/component_singletons.h"

namespace Common::ObjectFactory {

class IObjectFactory {
public:
    virtual ~IObjectFactory() = default;
    virtual engine::Node* LoadAsset(int id) = 0;
};

/// Makes instances of layouts by number. A wrong id or path throws std::invalid_argument.
class ObjectFactory : public ActiveComponentSingleton<ObjectFactory>, public IObjectFactory {
public:
    void Register(int id, const std::string& assetPath);
    engine::Node* LoadAsset(int id) override;

private:
    /// Unlike other singletons of its kind it goes with its scene, and its registrations with it.
    void OnCreate() override {}

    std::map<int, std::string> _registedAssets;
};

}  // namespace Common::ObjectFactory
