#pragma once

#include <vector>

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Scene/SpawnPool.h"
#include "Engine/Scene/Transform.h"

/// A pooled object that knows its pool, and so can put itself back.
class PoolElement : public Component, public SpawnListener {
public:
    void OnSpawned() override {}
    void OnDespawned() override {}
    virtual void SetPosition(Vec3 position) { GetTransform().SetPosition(position); }
    virtual void SetRotation(Quat rotation) { GetTransform().SetRotation(rotation); }
    virtual void SetScale(Vec3 scale) { GetTransform().SetLocalScale(scale); }
    virtual void SetEulerAngles(Vec3 euler) { GetTransform().SetEulerAngles(euler); }

    void AssignSelf(Handle<SpawnPool> owningPool) { pool = std::move(owningPool); }
    /// After a delay in real seconds, or at once. Without a pool it destroys its object.
    void DespawnSelf(float delay = 0);

protected:
    OptionalHandle<SpawnPool> pool;

private:
    BOOST_DESCRIBE_CLASS(PoolElement, (Component), (), (pool), ())
};

/// Goes back to its pool a while after each time it is enabled.
class AutoDespawn : public PoolElement {
private:
    void OnEnable() override { DespawnSelf(timeLife); }

    float timeLife = 0.2f;

    BOOST_DESCRIBE_CLASS(AutoDespawn, (PoolElement), (), (), (timeLife))
};

/// A pooled effect that can be given a colour.
class ColoredParticleSystem : public PoolElement {
public:
    std::vector<Handle<ParticleSystem>> splash_PSList;

    void SetColor(Color inputColor) {
        for (const Handle<ParticleSystem>& effect : splash_PSList) effect->SetStartColor(inputColor);
    }

private:
    BOOST_DESCRIBE_CLASS(ColoredParticleSystem, (PoolElement), (splash_PSList), (), ())
};
