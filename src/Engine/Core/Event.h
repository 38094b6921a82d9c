#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Blame.h"
#include "Engine/Core/Handle.h"

using Action = std::function<void()>;

/// A function together with its identity and its owner. Copies of one handler are equal, and so are two handlers made
/// from the same object and method. A handler does nothing once its owner is destroyed.
template <class... Args>
class Handler {
public:
    using Function = std::function<void(Args...)>;

    template <std::invocable<Args...> Callback>
    requires(!std::same_as<Callback, Handler>) Handler(Callback callback)
        : _function(std::make_shared<const Function>(std::move(callback))) {}

    template <std::invocable<Args...> Callback>
    Handler(const Object* owner, Callback callback) : Handler(std::move(callback)) {
        _owner = owner;
        _ownerDestroyed = owner->DestroyToken();
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(Owner* owner, Method method)
        : Handler(owner, [owner, method](Args... arguments) { (owner->*method)(arguments...); }) {
        _method = method;
        _sameMethod = [](const std::any& mine, const std::any& other) {
            const auto* otherMethod = std::any_cast<Method>(&other);
            return otherMethod && *otherMethod == std::any_cast<Method>(mine);
        };
    }

    bool IsOrphaned() const { return _ownerDestroyed.stop_requested(); }

    /// An exception goes on to the raiser, with this handler's owner noted for the log.
    void operator()(Args... arguments) const {
        if (IsOrphaned()) return;
        if (!_owner) return (*_function)(arguments...);
        try {
            (*_function)(arguments...);
        } catch (const std::exception&) {
            Blame::Note(*_owner);
            throw;
        }
    }

    bool operator==(const Handler& other) const {
        return _function == other._function ||
               (_sameMethod && _owner == other._owner && _sameMethod(_method, other._method));
    }

private:
    std::shared_ptr<const Function> _function;
    const Object* _owner = nullptr;
    std::stop_token _ownerDestroyed;
    std::any _method;
    bool (*_sameMethod)(const std::any&, const std::any&) = nullptr;
};

/// The methods that a scene file binds to an event. They run before the handlers that code adds.
struct EventBindings {
    struct Binding {
        Handle<Object> target;
        void (*call)(Object& target, const void* argument);
    };
    std::vector<Binding> bindings;
};

/// Calls its handlers in the order they were added. A raise works on a snapshot, so adding and removing take effect
/// with the next one. A handler's exception stops the rest and reaches the raiser.
template <class... Args>
class Event : public EventBindings {
public:
    void Add(Handler<Args...> handler) {
        auto handlers = LiveHandlers();
        handlers->push_back(std::move(handler));
        _handlers = std::move(handlers);
    }

    template <class Owner, class Callback>
    void Add(Owner* owner, Callback callback) {
        Add(Handler<Args...>(owner, std::move(callback)));
    }

    /// Removes the last handler that equals this one, if any does.
    void Remove(const Handler<Args...>& handler) {
        auto handlers = LiveHandlers();
        const auto last = std::find(handlers->rbegin(), handlers->rend(), handler);
        if (last != handlers->rend()) handlers->erase(std::next(last).base());
        _handlers = std::move(handlers);
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler<Args...>(owner, method));
    }

    void Clear() { _handlers.reset(); }

    bool IsEmpty() const { return !_handlers || std::ranges::all_of(*_handlers, &Handler<Args...>::IsOrphaned); }

    void Raise(Args... arguments) const {
        const auto snapshot = _handlers;
        const void* addresses[] = {&arguments..., nullptr};
        for (const Binding& binding : std::vector(bindings)) {
            if (binding.target) Call(binding, addresses[0]);
        }
        if (!snapshot) return;
        for (const auto& handler : *snapshot) handler(arguments...);
    }

private:
    using Handlers = std::vector<Handler<Args...>>;

    static void Call(const Binding& binding, const void* argument) {
        try {
            binding.call(*binding.target, argument);
        } catch (const std::exception&) {
            Blame::Note(*binding.target);
            throw;
        }
    }

    std::shared_ptr<Handlers> LiveHandlers() const {
        auto handlers = _handlers ? std::make_shared<Handlers>(*_handlers) : std::make_shared<Handlers>();
        std::erase_if(*handlers, std::mem_fn(&Handler<Args...>::IsOrphaned));
        return handlers;
    }

    std::shared_ptr<const Handlers> _handlers;
};
