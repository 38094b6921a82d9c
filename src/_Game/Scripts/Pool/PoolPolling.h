#pragma once

#include <cstdint>
#include <list>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Instantiate.h"

/// A pool that nothing is given back to: at most once a frame it looks for instances that have gone out of use.
template <class T>
class PoolPolling {
public:
    virtual ~PoolPolling() = default;

protected:
    explicit PoolPolling(Handle<T> original) : prefab(std::move(original)) {}

    /// Whether an instance that was handed out is still in use.
    virtual bool IsActive(T& component) = 0;

    T& Get() {
        if (std::exchange(lastCheckFrame, Time::Frame()) != Time::Frame()) Sweep();
        pool.remove(nullptr);
        if (pool.empty()) pool.push_back(&Instantiate(*prefab));
        inuse.splice(inuse.end(), pool, pool.begin());
        inuse.back()->Owner().SetActive(true);
        return *inuse.back();
    }

private:
    void Sweep() {
        inuse.remove(nullptr);
        for (auto next = inuse.begin(); next != inuse.end();) {
            const auto instance = next++;
            if (IsActive(**instance)) continue;
            (*instance)->Owner().SetActive(false);
            pool.splice(pool.end(), inuse, instance);
        }
    }

    // Splicing moves a node between the lists, so no spare nodes need to be kept.
    const Handle<T> prefab;
    std::list<Handle<T>> pool;
    std::list<Handle<T>> inuse;
    std::int64_t lastCheckFrame = -1;
};
