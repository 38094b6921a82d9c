/*
 * Spawns pooled objects and takes them back. The public spawns end in the five-argument Spawn,
 * which checks the template and pool, takes an instance and tells its PoolElement which pool it
 * came from. DespawnSelf later uses that record to choose between going back through the manager
 * and destroying the object.
 */
#include "_Game/Scripts/Pool/PoolManager.h"

#include "_Game/Scripts/Utility/FrameWorkUtility.h"

Handle<Transform> PoolManager::SpawnObject(const Handle<Transform>& prefab, Vec3 position, Quat rotation,
                                           const Handle<Transform>& parent) {
    return Spawn(poolDestroy, prefab, position, rotation, parent);
}

Handle<Transform> PoolManager::Spawn(const Handle<SpawnPool>& pool, const Handle<Transform>& prefab) {
    return Spawn(pool, prefab, prefab ? prefab->Position() : Vec3(), prefab ? prefab->Rotation() : kNoRotation,
                 nullptr);
}

Handle<Transform> PoolManager::Spawn(const Handle<SpawnPool>& pool, const Handle<Transform>& prefab, Vec3 position,
                                     Quat rotation, const Handle<Transform>& parent) {
    if (!prefab) {
        Log::Error("[error]Cant spawn, Missing prefab");
        return nullptr;
    }
    if (!pool) {
        Log::Error("[error]Cant spawn, Missing pool");
        return nullptr;
    }
    SceneObject& instance = pool->Spawn(prefab->Owner(), position, rotation, parent ? &parent->Owner() : nullptr);
    if (const Handle<PoolElement> element = instance.Get<PoolElement>()) element->AssignSelf(pool);
    return &instance.GetTransform();
}

void PoolManager::DespawnObject(const Handle<Transform>& clone) {
    if (!clone) return;
    SceneObject& instance = clone->Owner();
    if (!poolDestroy->IsSpawned(instance)) return instance.SetActive(false);
    poolDestroy->Despawn(instance);
    // Under the pool's object, the instance no longer depends on the parent it was spawned under.
    instance.SetParent(&poolDestroy->Owner());
}

void PoolManager::DeSpawnAll() {
    if (poolDestroy) poolDestroy->DespawnAll();
}

void PoolElement::DespawnSelf(float delay) {
    if (delay > 0) {
        // The second call has a delay of 0 and so takes the immediate path below.
        CallAfter(RealSeconds(delay), [this] { DespawnSelf(); });
        return;
    }
    try {
        pool ? PoolManager::Instance()->DespawnObject(&GetTransform()) : Owner().Destroy();
    } catch (const std::exception& exception) {
        FrameWorkUtility::Log(exception);
    }
}
