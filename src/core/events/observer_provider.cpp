/*
 * Keeps handles to observers under scope names and hands a record to them: those of the given
 * scopes, and in any case those under "", which is also where a subscription without scopes lands.
 */
#include "core/events/observer_provider.h"

#include <algorithm>

namespace Kavrin {

void ObserverProvider::Subcribe(IObserver& observer, std::vector<std::string> scopes) {
    if (scopes.empty()) scopes.emplace_back();
    const engine::Handle<IObserver> handle = observer;
    for (const std::string& scope : scopes) {
        auto& observers = _observerMaps[scope];
        if (std::ranges::count(observers, handle) == 0) observers.push_back(handle);
    }
}

void ObserverProvider::Unsubcribe(IObserver& observer) {
    for (auto& [scope, observers] : _observerMaps) std::erase(observers, engine::Handle<IObserver>(observer));
}

void ObserverProvider::Notify(IObservable& data, const std::vector<std::string>& scopes) {
    std::vector<std::string> reached = scopes;
    if (std::ranges::count(reached, "") == 0) reached.emplace_back();
    for (const std::string& scope : reached) {
        // Looping over a copy lets OnNotify subscribe or unsubscribe without upsetting the walk.
        // An observer held under two reached scopes is called twice.
        const auto snapshot = _observerMaps[scope];
        for (const auto& observer : snapshot) {
            if (observer) observer->OnNotify(data, scopes);
        }
    }
}

}  // namespace Kavrin
