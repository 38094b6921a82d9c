#pragma once

#include <any>
#include <map>

#include "Engine/Scene/Component.h"

enum class EventID { None, RefeshTopping, ChoseGunMode, SelectBackGround, Language, ChangeJuice };

/// The game's event bus. A post calls the event's listeners at once, in the order they were registered.
class EventDispatcher : public Component {
public:
    using Listener = Handler<const std::any&>;

    /// Creates the bus when there is none.
    static EventDispatcher& Instance();
    static bool HasInstance() { return static_cast<bool>(s_instance); }

    void RegisterListener(EventID eventID, Listener callback) { _listeners[eventID].Add(std::move(callback)); }
    void PostEvent(EventID eventID, const std::any& param);
    /// Removes the callback's last registration.
    void RemoveListener(EventID eventID, const Listener& callback);
    void ClearAllListener() { _listeners.clear(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Handle<EventDispatcher> s_instance;
    std::map<EventID, Event<const std::any&>> _listeners;

    BOOST_DESCRIBE_CLASS(EventDispatcher, (Component), (), (), ())
};

namespace EventDispatcherExtension {

inline void RegisterListener(const Component& /*listener*/, EventID eventID, EventDispatcher::Listener callback) {
    EventDispatcher::Instance().RegisterListener(eventID, std::move(callback));
}

/// Listens with a method, for as long as the listener lives, to an event that carries an int.
template <class T>
void RegisterListener(T& listener, EventID eventID, void (T::*method)(int)) {
    const auto call = [&listener, method](const std::any& param) { (listener.*method)(std::any_cast<int>(param)); };
    RegisterListener(listener, eventID, EventDispatcher::Listener(&listener, call));
}

inline void PostEvent(const Component& /*sender*/, EventID eventID, const std::any& param = {}) {
    EventDispatcher::Instance().PostEvent(eventID, param);
}

}  // namespace EventDispatcherExtension
