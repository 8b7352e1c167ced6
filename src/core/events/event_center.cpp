/*
 * Keeps the listeners of each event in one global table and guards their signatures. The header's
 * templates ask OnListenerAdding or OnListenerRemoving for the list to change, and Broadcast walks
 * the list from OnBroadcasting. Mismatches throw before anything is changed or called.
 */
#include "core/events/event_center.h"

#include "engine/base/format.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

using engine::Format;
using engine::Global;
using engine::TypeName;

EventCenter::Listeners& EventCenter::OnListenerAdding(GameEvent event, const std::type_info& kind) {
    // Indexing creates the list for a new event; the caller fills it at once.
    Listeners& listeners = Global<EventCenter>().mEventTable[event];
    // Comparing with the first listener is enough, since every later one has passed this same
    // check.
    if (!listeners.empty() && listeners.front().callback.type() != kind) {
        throw ListenerException(
            Format("Attempting to add listener with inconsistent signature for event type {0}. Current "
                   "listeners have type {1} and listener being added has type {2}",
                   event, TypeName(listeners.front().callback.type()), TypeName(kind)));
    }
    return listeners;
}

EventCenter::Listeners& EventCenter::OnListenerRemoving(GameEvent event, const std::type_info& kind) {
    auto& table = Global<EventCenter>().mEventTable;
    // Tested before indexing, which would insert an empty list for an unknown event.
    if (!table.contains(event)) {
        throw ListenerException(
            Format("Attempting to remove listener for type \"{0}\" but Messenger doesn't know about this "
                   "event type.",
                   event));
    }
    Listeners& listeners = table[event];
    if (listeners.empty()) {
        throw ListenerException(
            Format("Attempting to remove listener with for event type \"{0}\" but current listener is null.",
                   event));
    }
    // Only the type is compared. A listener of the right type that was never added passes, and
    // RemoveListener then simply finds nothing to erase.
    if (listeners.front().callback.type() != kind) {
        throw ListenerException(
            Format("Attempting to remove listener with inconsistent signature for event type {0}. Current "
                   "listeners have type {1} and listener being removed has type {2}",
                   event, TypeName(listeners.front().callback.type()), TypeName(kind)));
    }
    return listeners;
}

void EventCenter::OnListenerRemoved(GameEvent event) {
    auto& table = Global<EventCenter>().mEventTable;
    // Destroys the list that OnListenerRemoving handed out, so it must come last in a removal.
    // Once the event is gone from the table, it may be given listeners of another signature.
    if (table[event].empty()) table.erase(event);
}

EventCenter::Listeners EventCenter::OnBroadcasting(GameEvent event, const std::type_info& kind) {
    const auto& table = Global<EventCenter>().mEventTable;
    const auto entry = table.find(event);
    // An event that nobody listens to is no error; the broadcast loops over nothing.
    if (entry == table.end()) return {};
    // Types must match exactly: broadcasting an int to listeners of a float throws. The check lets
    // the any_cast in Broadcast succeed for each listener.
    if (entry->second.empty() || entry->second.front().callback.type() != kind) {
        throw CreateBroadcastSignatureException(event);
    }
    return entry->second;
}

EventCenter::BroadcastException EventCenter::CreateBroadcastSignatureException(GameEvent event) {
    return BroadcastException(
        Format("Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
               event));
}

void EventCenter::MarkAsPermanent(GameEvent event) {
    // Works before the event has listeners, and marking twice changes nothing.
    Global<EventCenter>().mPermanentMessages.insert(event);
}

void EventCenter::Cleanup() {
    EventCenter& center = Global<EventCenter>();
    // The marks themselves stay, so a permanent event survives later calls too.
    std::erase_if(center.mEventTable,
                  [&](const auto& entry) { return !center.mPermanentMessages.contains(entry.first); });
}

void EventCenter::PrEGameEventEventTable() {
    engine::LogInfo("\t\t\t=== MESSENGER PrEGameEventEventTable ===");
    for (const auto& [event, listeners] : Global<EventCenter>().mEventTable) {
        engine::LogInfo(Format("\t\t\t{0}\t\t{1}", event,
                               listeners.empty() ? "" : TypeName(listeners.front().callback.type())));
    }
    engine::LogInfo("\n");
}
