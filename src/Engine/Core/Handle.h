#pragma once

#include <concepts>
#include <stop_token>
#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Object.h"

/// Throws NullReferenceError for an empty Handle<T>, naming T: "Handle<Transform> is empty".
[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

/// A reference to an object that someone else owns. It reads as empty once the object is destroyed, and using an empty
/// handle throws NullReferenceError.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _destroyed(object ? object->DestroyToken() : std::stop_token()) {}

    template <class Other>
    requires(!std::same_as<Other, T> && std::convertible_to<Other*, T*>) Handle(const Handle<Other>& other)
        : Handle(other.Get()) {}

    /// The object, or null.
    T* Get() const { return _destroyed.stop_requested() ? nullptr : _object; }

    T& operator*() const {
        if (T* object = Get()) return *object;
        ThrowEmptyHandle(typeid(T));
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Handle& left, const Handle& right) { return left.Get() == right.Get(); }

private:
    T* _object = nullptr;
    std::stop_token _destroyed;
};

/// A reference that a scene or a template may leave empty by design. Every other described reference must be set when
/// its object is built. A list of them may be empty, but holds no empty one.
template <class T>
class OptionalHandle : public Handle<T> {
public:
    using Handle<T>::Handle;
    OptionalHandle(Handle<T> handle) : Handle<T>(std::move(handle)) {}
};

/// Wraps a callback so that it does nothing once its owner is destroyed.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    return [destroyed = owner->DestroyToken(), callback = std::move(callback)](auto&&... arguments) {
        if (!destroyed.stop_requested()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}
