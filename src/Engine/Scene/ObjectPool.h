#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "Engine/Core/Handle.h"

/// Keeps objects that were given back, to hand them out again. The hooks make, wake, put away and destroy them.
template <class T>
class ObjectPool {
public:
    struct Settings {
        std::function<Handle<T>()> create;
        std::function<void(T&)> onGet;
        std::function<void(T&)> onRelease;
        std::function<void(T&)> onDestroy;
        bool collectionCheck = true;  ///< Refuse an object that is already in the pool.
        int defaultCapacity = 10;
        int maxSize = 10000;  ///< An object given back to a pool this full is destroyed instead of put away.
    };

    explicit ObjectPool(Settings settings) : _settings(std::move(settings)) {
        if (_settings.maxSize <= 0) throw ArgumentError("A pool's maximum size must be greater than 0.");
        _stored.reserve(static_cast<std::size_t>(std::max(_settings.defaultCapacity, 0)));
    }

    Handle<T> Get() {
        std::erase(_stored, nullptr);
        if (_stored.empty()) _stored.push_back(_settings.create());
        Handle<T> object = _stored.back();
        _stored.pop_back();
        _settings.onGet(*object);
        return object;
    }

    void Release(T& object) {
        std::erase(_stored, nullptr);
        if (_settings.collectionCheck && std::ranges::count(_stored, Handle<T>(&object)) > 0) {
            throw OperationError("The object has already been released to the pool.");
        }
        if (std::ssize(_stored) >= _settings.maxSize) return _settings.onDestroy(object);
        _settings.onRelease(object);
        _stored.push_back(&object);
    }

private:
    Settings _settings;
    std::vector<Handle<T>> _stored;
};
