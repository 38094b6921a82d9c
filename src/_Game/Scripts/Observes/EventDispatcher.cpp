/*
 * Keeps a single dispatcher, created on first use, and passes each post to the listeners filed
 * under its event id.
 */
#include "_Game/Scripts/Observes/EventDispatcher.h"

#include "Engine/Scene/World.h"

EventDispatcher& EventDispatcher::Instance() {
    if (!s_instance) s_instance = &CreateObject("Singleton - EventDispatcher").Add<EventDispatcher>();
    return *s_instance;
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
    const auto entry = _listeners.find(eventID);
    if (entry == _listeners.end()) return;
    // Removing listeners can leave an empty entry behind; the next post of that event drops it.
    if (entry->second.IsEmpty()) {
        _listeners.erase(entry);
    } else {
        entry->second.Raise(param);
    }
}

void EventDispatcher::RemoveListener(EventID eventID, const Listener& callback) {
    if (const auto entry = _listeners.find(eventID); entry != _listeners.end()) entry->second.Remove(callback);
}

void EventDispatcher::OnCreate() {
    if (s_instance && s_instance != this) return Owner().Destroy();
    s_instance = this;
}

void EventDispatcher::OnDestroy() {
    // A duplicate destroyed by OnCreate ends up here too, and must not clear the real bus's
    // listeners.
    if (s_instance != this) return;
    ClearAllListener();
    s_instance = nullptr;
}
