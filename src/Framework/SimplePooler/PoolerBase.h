#pragma once

#include <optional>

#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/ObjectPool.h"

namespace Framework {

/// The base of a component that keeps a pool of copies of one template. Get and Release throw OperationError until
/// InitPool has been called.
template <class T>
class PoolerBase : public Component {
public:
    T& Get() { return *Pool().Get(); }
    /// A copy that the pool has no room for is destroyed.
    void Release(T& obj) { Pool().Release(obj); }

protected:
    PoolerBase() = default;

    /// With `collectionChecks`, releasing a copy twice throws OperationError.
    void InitPool(Handle<T> prefab, int initial, int max, bool collectionChecks) {
        _prefab = std::move(prefab);
        _pool.emplace(typename ObjectPool<T>::Settings{.create = [this] { return &CreateSetup(); },
                                                       .onGet = [this](T& obj) { GetSetup(obj); },
                                                       .onRelease = [this](T& obj) { ReleaseSetup(obj); },
                                                       .onDestroy = [this](T& obj) { DestroySetup(obj); },
                                                       .collectionCheck = collectionChecks,
                                                       .defaultCapacity = initial,
                                                       .maxSize = max});
    }

    virtual T& CreateSetup() { return Instantiate(*_prefab); }
    virtual void GetSetup(T& obj) { obj.Owner().SetActive(true); }
    virtual void ReleaseSetup(T& obj) { obj.Owner().SetActive(false); }
    virtual void DestroySetup(T& obj) { obj.Owner().Destroy(); }

private:
    ObjectPool<T>& Pool() {
        if (!_pool) throw OperationError("You need to call InitPool before using it.");
        return *_pool;
    }

    Handle<T> _prefab;
    std::optional<ObjectPool<T>> _pool;

    BOOST_DESCRIBE_CLASS(PoolerBase, (Component), (), (), ())
};

}  // namespace Framework
