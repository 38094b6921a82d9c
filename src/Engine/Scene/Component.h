#pragma once

#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Routines/Routine.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Types/Describe.h"

/// A behaviour of a scene object. The engine calls its handlers; an exception in one is logged and the frame goes on.
class Component : public Object {
public:
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const { return _owner->GetTransform(); }
    /// Throws NullReferenceError unless the object is part of a user interface.
    RectTransform& GetRect() const { return _owner->GetRect(); }
    /// Its object's path in the scenes, and its class: "Home/Game/Breacher GunController".
    std::string LogName() const override;

    /// The first component of that class on the same object.
    template <class T>
    Handle<T> Get() const {
        return _owner->Get<T>();
    }

    /// Enabled, and on an object that is active in the hierarchy.
    bool IsRunning() const { return _running; }
    void SetEnabled(bool enabled);
    /// Removes this component at the end of the frame.
    void Destroy();

    /// Runs the routine to its first wait. It ends when the object is deactivated.
    RoutineId StartRoutine(Routine routine);
    /// Like StartRoutine, but disabling this component ends it too.
    RoutineId StartWhileEnabled(Routine routine);
    /// Like StartRoutine, but only this component's destruction ends it.
    RoutineId StartTask(Routine routine);
    /// Runs the action after the wait, whether the object is active then or not, unless this component is gone.
    RoutineId CallAfter(Wait wait, Action action);
    /// Stops a routine, a task or a delayed call. One that is over is ignored.
    void StopRoutine(RoutineId id);
    /// Stops the routines, but not the tasks or delayed calls.
    void StopAllRoutines();

protected:
    /// Once, when the object first becomes active, with the layout already computed.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first OnFrame.
    virtual void OnFirstFrame() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. Everything else that is being destroyed along with it is still there.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    // A class that overrides neither of these takes itself off the world's lists at the first call.
    virtual void OnFrame() { _hasFrameWork = false; }
    /// Sizes and places things: before OnCreate, and in every frame after the routines and tweens.
    virtual void OnLayout() { _hasLayoutWork = false; }

    /// Runs the handlers that the object's and this component's switches now call for.
    void SyncState();
    void NotifyDestruction();

    SceneObject* _owner = nullptr;
    std::uint64_t _creationOrder = 0;  ///< 0 until it is created.
    bool _enabled = true;
    bool _running = false;
    bool _hadFirstFrame = false;
    bool _destroyed = false;
    bool _hasRoutines = false;
    bool _hasFrameWork = true;
    bool _hasLayoutWork = true;

    BOOST_DESCRIBE_CLASS(Component, (), (SetEnabled), (), (_enabled))
};
