#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace Kavrin {

/// Marks what can be observed: the player records.
class IObservable {
public:
    virtual ~IObservable() = default;
};

class IObserver : public engine::Object {
public:
    virtual void OnNotify(IObservable& data, const std::vector<std::string>& scopes) = 0;
};

/// The observers of one record, by scope. Those of the scope "" hear every notification.
class ObserverProvider {
public:
    void Subcribe(IObserver& observer, std::vector<std::string> scopes = {});
    void Unsubcribe(IObserver& observer);
    void Notify(IObservable& data, const std::vector<std::string>& scopes = {});

private:
    std::map<std::string, std::vector<engine::Handle<IObserver>>> _observerMaps;
};

}  // namespace Kavrin
