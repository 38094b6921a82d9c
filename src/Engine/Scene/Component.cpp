/*
 * Turns the switches of a component and its object into handler calls. SetEnabled and
 * NotifyDestruction change a flag and leave the rest to SyncState, which compares the wanted state
 * with _running. Routines go to the scheduler with a span that says which switch ends them.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Routines/Scheduler.h"
#include "Engine/Scene/World.h"

namespace {

RoutineId StartIfActive(const Component& owner, Routine routine, Scheduler::Span span) {
    if (owner.Owner().IsActiveInHierarchy()) return Scheduler::Current().Start(owner, std::move(routine), span);
    Log::Error("A routine cannot start on the inactive object " + owner.Owner().Path());
    // The routine is destroyed unrun. Ids given out start at 1, so stopping this one does nothing.
    return {};
}

}  // namespace

std::string Component::LogName() const {
    return _owner->ScenePath() + " " + TypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    if (_enabled && !enabled && _hasRoutines) Scheduler::Current().End(*this, Scheduler::Span::WhileEnabled);
    _enabled = enabled;
    SyncState();
}

void Component::Destroy() {
    World::Current().DestroyLater(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    _hasRoutines = true;
    return StartIfActive(*this, std::move(routine), Scheduler::Span::WhileActive);
}

RoutineId Component::StartWhileEnabled(Routine routine) {
    _hasRoutines = true;
    return StartIfActive(*this, std::move(routine), Scheduler::Span::WhileEnabled);
}

RoutineId Component::StartTask(Routine routine) {
    // _hasRoutines stays as it is, because StopAllRoutines has no say over tasks.
    return Scheduler::Current().Start(*this, std::move(routine), Scheduler::Span::WhileAlive);
}

RoutineId Component::CallAfter(Wait wait, Action action) {
    return StartTask(WaitThen(std::move(wait), std::move(action)));
}

void Component::StopRoutine(RoutineId id) {
    Scheduler::Current().Stop(id);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Scheduler::Current().End(*this, Scheduler::Span::WhileActive);
}

// A handler may switch the object again, so every step reads the state afresh.
void Component::SyncState() {
    if (_owner->IsActiveInHierarchy() && _creationOrder == 0 && !_destroyed) {
        _creationOrder = World::Current().Enlist(*this);
        Log::Contain({this, "OnCreate"}, [this] { OnCreate(); });
    }
    const bool shouldRun = _owner->IsActiveInHierarchy() && _enabled && !_destroyed;
    if (!_owner->IsActiveInHierarchy()) StopAllRoutines();
    // _running changes before the handler is called. If OnEnable disables the component, the
    // nested call sees it running, calls OnDisable and leaves it off.
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (_running && !_hadFirstFrame) World::Current().AwaitFirstFrame(*this);
    Log::Contain({this, _running ? "OnEnable" : "OnDisable"}, [this] { _running ? OnEnable() : OnDisable(); });
}

void Component::NotifyDestruction() {
    // A second notice does nothing. On the first, SyncState sees _destroyed, so a running
    // component gets OnDisable before OnDestroy; one never created gets neither.
    if (std::exchange(_destroyed, true)) return;
    SyncState();
    if (_creationOrder != 0) Log::Contain({this, "OnDestroy"}, [this] { OnDestroy(); });
}
