#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

/// A component that wants to know when a spawn pool hands its object out and takes it back.
class SpawnListener {
public:
    virtual ~SpawnListener() = default;
    virtual void OnSpawned() = 0;
    virtual void OnDespawned() = 0;
};

/// Hands out copies of templates, and reuses the ones it gets back. It forgets copies that were destroyed.
class SpawnPool : public Component {
public:
    /// An active copy at the position and rotation, under the parent or else under the pool's own object.
    SceneObject& Spawn(SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent);
    bool IsSpawned(const SceneObject& instance) const;
    /// Deactivates a spawned copy and keeps it for reuse.
    void Despawn(const SceneObject& instance);
    void DespawnAll();

private:
    struct Entry {
        Handle<SceneObject> original;
        Handle<SceneObject> instance;
        bool spawned;
    };

    SceneObject& Reuse(Entry& entry, Vec3 position, Quat rotation, SceneObject& parent);
    static void PutAway(Entry& entry);

    std::vector<Entry> _entries;

    BOOST_DESCRIBE_CLASS(SpawnPool, (Component), (), (), ())
};
