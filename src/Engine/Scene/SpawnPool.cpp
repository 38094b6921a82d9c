/*
 * Keeps a list of copies, each with its template and a flag that tells whether it is out. Spawn
 * first drops entries whose copy is gone, then takes a free copy of the same template or makes a
 * new one, activates it and tells its listeners. PutAway does the reverse: it tells them, then
 * deactivates the copy.
 */
#include "Engine/Scene/SpawnPool.h"

#include <algorithm>

#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Transform.h"

namespace {

// Walked by index with the size read each time, because a listener may add components and so move
// the vector's storage.
void Notify(const SceneObject& instance, void (SpawnListener::*notice)()) {
    for (std::size_t i = 0; i < instance.Components().size(); ++i) {
        if (auto* listener = dynamic_cast<SpawnListener*>(instance.Components()[i].get())) (listener->*notice)();
    }
}

}  // namespace

SceneObject& SpawnPool::Spawn(SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.instance; });
    const auto free = std::ranges::find_if(
        _entries, [&](const Entry& entry) { return !entry.spawned && entry.original.Get() == &original; });
    const bool isNew = free == _entries.end();
    SceneObject& holder = parent ? *parent : Owner();
    SceneObject& instance =
        isNew ? Instantiate(original, position, rotation, &holder) : Reuse(*free, position, rotation, holder);
    if (isNew) _entries.push_back({&original, &instance, true});
    instance.SetActive(true);
    Notify(instance, &SpawnListener::OnSpawned);
    return instance;
}

SceneObject& SpawnPool::Reuse(Entry& entry, Vec3 position, Quat rotation, SceneObject& parent) {
    entry.spawned = true;
    // The parent comes first, since the world position and rotation set next are converted through
    // it.
    entry.instance->SetParent(&parent);
    entry.instance->GetTransform().SetPosition(position);
    entry.instance->GetTransform().SetRotation(rotation);
    return *entry.instance;
}

bool SpawnPool::IsSpawned(const SceneObject& instance) const {
    return std::ranges::any_of(_entries,
                               [&](const Entry& entry) { return entry.spawned && entry.instance.Get() == &instance; });
}

void SpawnPool::Despawn(const SceneObject& instance) {
    const auto entry = std::ranges::find(_entries, &instance, [](const Entry& each) { return each.instance.Get(); });
    if (entry != _entries.end()) PutAway(*entry);
}

void SpawnPool::DespawnAll() {
    for (std::size_t i = 0; i < _entries.size(); ++i) PutAway(_entries[i]);
}

void SpawnPool::PutAway(Entry& entry) {
    // Clearing the flag here makes a second Despawn do nothing, so listeners hear of each return
    // once.
    if (!std::exchange(entry.spawned, false) || !entry.instance) return;
    // Taken before the listeners run: one that spawns may grow `_entries` and leave `entry`
    // dangling.
    SceneObject& instance = *entry.instance;
    Notify(instance, &SpawnListener::OnDespawned);
    instance.SetActive(false);
}
