/*
 * Hooks its own handlers to the particle system when the component is created, and each handler
 * raises the matching event here. Collisions, triggers and updates pass straight through, while
 * stops go through a flag that enabling resets.
 */
#pragma once

#include "Engine/Graphics/ParticleSystem.h"

namespace Framework {

/// Passes on what the particle system on its object reports, as events that scenes can bind.
class ParticleSystemCallback : public Component {
public:
    Event<Handle<SceneObject>> EventOnParticleCollision;
    /// Only once for each enabling, unless the constraint is switched off.
    Event<> EventOnParticleSystemStopped;
    Event<> EventOnParticleTrigger;
    Event<> EventOnParticleUpdateJobScheduled;

    Handle<ParticleSystem> GetParticleSystem() const { return _particleSystem; }

private:
    void OnCreate() override {
        _particleSystem = Get<ParticleSystem>();
        // With no particle system on the object nothing is hooked up, so none of the events is
        // raised and the handle stays null.
        if (!_particleSystem) return;
        _particleSystem->Collided.Add(this, [this](Handle<SceneObject> hit) { EventOnParticleCollision.Raise(hit); });
        _particleSystem->Stopped.Add(this, &ParticleSystemCallback::OnStopped);
        _particleSystem->Triggered.Add(this, [this] { EventOnParticleTrigger.Raise(); });
        _particleSystem->Updating.Add(this, [this] { EventOnParticleUpdateJobScheduled.Raise(); });
    }

    void OnEnable() override { _triggered = false; }

    void OnStopped() {
        // With the constraint on, two stops in a row raise one event, and a stop after the next
        // enabling raises another. The flag is set even with the constraint off, so switching it
        // on later silences further stops until that enabling.
        if (_constrainOnStoppedTriggerOneTime && _triggered) return;
        _triggered = true;
        EventOnParticleSystemStopped.Raise();
    }

    bool _constrainOnStoppedTriggerOneTime = true;
    Handle<ParticleSystem> _particleSystem;
    bool _triggered = false;

    BOOST_DESCRIBE_CLASS(ParticleSystemCallback, (Component),
                         (EventOnParticleCollision, EventOnParticleSystemStopped, EventOnParticleTrigger,
                          EventOnParticleUpdateJobScheduled),
                         (), (_constrainOnStoppedTriggerOneTime, _triggered))
};

}  // namespace Framework
