/*
 * Stores callbacks by scope name and hands them the payloads raised there. AddEvent and AddMethod
 * both end in Add, and raising ends in Dispatch; both fetch their list through
 * GetEventDatasByScope, which first drops dead entries. Entries are shared pointers, so clearing
 * an owner is also seen by a snapshot being walked.
 */
#include "core/events/event_dispatch.h"

#include <algorithm>

#include "core/collections/dictionary_ext.h"

namespace Kavrin {

void EventDispatch::AddEvent(const engine::Owner& owner, const Listener& callback, const Scopes& scopes) {
    Add({owner, callback}, scopes);
}

void EventDispatch::AddMethod(engine::Object& listener, const EventListenAttribute& mark) {
    const std::string failure = engine::Format(
        "Method invocation on object '{0}' @ '{1}()' failed. Please make sure nothing is null, specially "
        "Payload.",
        engine::TypeName(typeid(listener)), mark.MethodName);
    // Keeps one failing method from stopping the listeners after it. A payload of the wrong type
    // ends here too, as std::bad_any_cast.
    const auto guarded = [method = mark.Bind(listener), failure](const Payload& payload) {
        try {
            method(payload);
        } catch (const std::exception&) {
            engine::LogError(failure);
        }
    };
    Add({listener, guarded, true}, mark.Event);
}

void EventDispatch::Add(const IEventData& entry, const Scopes& scopes) {
    EventDispatch* bus = Ins();
    if (!bus) return;
    for (const std::string& scope : scopes.names) {
        Entries& entries = bus->GetEventDatasByScope(scope);
        // Checked scope by scope: an owner already in the first of two scopes is still added to
        // the second.
        if (std::ranges::none_of(entries, [&](const auto& other) { return other->owner == entry.owner; })) {
            entries.push_back(std::make_shared<IEventData>(entry));
        }
    }
}

void EventDispatch::RemoveEvent(const engine::Owner& owner) {
    EventDispatch* bus = Existing();
    if (!bus) return;
    // Disowning an entry also takes it out of a dispatch that is under way.
    for (const auto& [scope, entries] : bus->_dispatchMaps) {
        // Entries are only disowned here; the next use of their scope erases them.
        for (const auto& entry : entries) {
            if (entry->owner == owner) entry->owner = {};
        }
    }
}

void EventDispatch::RaiseEventWithData(const Payload& payload, const Scopes& scopes) {
    if (EventDispatch* bus = Ins()) {
        bus->Dispatch(payload, scopes);
    } else {
        GameLog::LogE("Event Dispatch Error null!");
    }
}

void EventDispatch::Dispatch(const Payload& payload, const Scopes& scopes) {
    for (const std::string& scope : scopes.names) {
        // Callbacks may add entries to this very list, which would break a loop over it. Such
        // newcomers hear the next raise, not this one.
        const Entries snapshot = GetEventDatasByScope(scope);
        for (const auto& entry : snapshot) {
            // The owner is tested just before the call because an earlier callback may have
            // removed it. Marked methods are passed over for enumerated scopes, even where a text
            // scope has the same name.
            if (entry->owner.IsAlive() && !(entry->isMethod && scopes.enumerated)) entry->action(payload);
        }
    }
}

EventDispatch::Entries& EventDispatch::GetEventDatasByScope(const std::string& scope) {
    Entries& entries = DictionaryExt::GetOrCreate(_dispatchMaps, scope);
    std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
    return entries;
}

}  // namespace Kavrin
