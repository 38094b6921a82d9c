#pragma once

#include <mutex>
#include <utility>

#include "Engine/Core/Event.h"

namespace Framework {

/// An Event that any thread may subscribe to and unsubscribe from. Handlers run on the thread that raises it.
template <class... Args>
class ChangeEvent {
public:
    /// Takes what Event::Add takes.
    template <class... Subscription>
    void Add(Subscription... subscription) {
        const std::scoped_lock lock(_mutex);
        _event.Add(std::move(subscription)...);
    }

    template <class... Subscription>
    void Remove(const Subscription&... subscription) {
        const std::scoped_lock lock(_mutex);
        _event.Remove(subscription...);
    }

    bool IsEmpty() const { return Snapshot().IsEmpty(); }
    void Raise(Args... arguments) const { Snapshot().Raise(arguments...); }

private:
    Event<Args...> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _event;
    }

    mutable std::mutex _mutex;
    Event<Args...> _event;
};

/// Whether writing `next` over `current` counts as a change. An empty pointer, handle or optional equals nothing, not
/// even another empty one.
template <class T>
bool IsChange(const T& current, const T& next) {
    if constexpr (requires { *current, static_cast<bool>(current); }) {
        if (!current) return true;
    }
    return !(current == next);
}

}  // namespace Framework
