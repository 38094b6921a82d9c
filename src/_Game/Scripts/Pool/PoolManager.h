#pragma once

#include "_Game/Scripts/Pool/PoolAsset.h"
#include "_Game/Scripts/Pool/PoolElement.h"
#include "_Game/Scripts/Utility/MonoSingleton.h"

/// Spawns the objects that the game needs in numbers. A missing template or pool is logged and spawns nothing.
class PoolManager : public MonoSingleton<PoolManager> {
public:
    /// At the template's own position and rotation.
    Handle<Transform> SpawnObject(const Handle<Transform>& prefab) { return Spawn(poolDestroy, prefab); }
    Handle<Transform> SpawnObject(const Handle<Transform>& prefab, Vec3 position, Quat rotation,
                                  const Handle<Transform>& parent = nullptr);
    /// From the pool whose objects are to outlive scene changes, which a scene may leave out.
    Handle<Transform> SpawnDontDestroy(const Handle<Transform>& prefab) { return Spawn(poolDontDestroy, prefab); }

    /// Takes the type alone, or with a position, a rotation and a parent.
    template <class... Place>
    Handle<Transform> SpawnObject(PoolType poolType, const Place&... place) {
        return SpawnObject(poolAsset->GetPoolElement(poolType), place...);
    }

    /// The same, giving the instance's pool element.
    template <class... Place>
    Handle<PoolElement> SpawnElement(PoolType poolType, const Place&... place) {
        const Handle<Transform> instance = SpawnObject(poolType, place...);
        return instance ? instance->Get<PoolElement>() : nullptr;
    }

    /// An object that the scene's pool did not spawn is only deactivated.
    void DespawnObject(const Handle<Transform>& clone);
    void DeSpawnAll();

protected:
    void Initiate() override { Owner().KeepAcrossScenes(); }

private:
    static Handle<Transform> Spawn(const Handle<SpawnPool>& pool, const Handle<Transform>& prefab);
    static Handle<Transform> Spawn(const Handle<SpawnPool>& pool, const Handle<Transform>& prefab, Vec3 position,
                                   Quat rotation, const Handle<Transform>& parent);

    Handle<PoolAsset> poolAsset;
    Handle<SpawnPool> poolDestroy;
    OptionalHandle<SpawnPool> poolDontDestroy;

    BOOST_DESCRIBE_CLASS(PoolManager, (MonoSingleton<PoolManager>), (), (), (poolAsset, poolDestroy, poolDontDestroy))
};
