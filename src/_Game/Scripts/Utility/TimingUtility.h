#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Framework/Scripts/Helper/CoroutineHelper.h"

/// Callbacks after frames, physics steps or game time; a missing callback is skipped. Each "On" and "In" function
/// starts the routine of its "Coroutine" twin on a component, and disabling that component or its object ends it.
namespace FrameWorkUtility {

inline Routine EndOfFrameCoroutine(Action Callback) {
    return WaitThen(EndOfFrame(), std::move(Callback));
}

inline Routine InUpdatesCoroutine(int updates, Action Callback) {
    return Framework::CoroutineHelper::CRDelayFrameAction(updates, std::move(Callback));
}

Routine InFixedUpdatesCoroutine(int ticks, Action Callback);

inline Routine InSecondsCoroutine(float seconds, Action Callback) {
    return Framework::CoroutineHelper::CRDelayAction(seconds, std::move(Callback));
}

/// First after `seconds` and one interval, then after every interval while the object of `self` is active.
Routine InSecondsIntervalCoroutine(Handle<Component> self, float seconds, float interval, Action Callback);

RoutineId OnEndOfFrame(Component& self, Action Callback);
RoutineId OnUpdate(Component& self, Action Callback);
/// With nothing to wait for, the callback runs inside the call.
RoutineId InUpdates(Component& self, int updates, Action Callback);
RoutineId OnFixedUpdate(Component& self, Action Callback);
RoutineId InFixedUpdates(Component& self, int ticks, Action Callback);
RoutineId InSeconds(Component& self, float seconds, Action Callback);
RoutineId InSecondsInterval(Component& self, float seconds, float interval, Action Callback);

/// Calls `step` in every frame with the share of the duration that is over, the last time with exactly 1, and
/// `completed` a frame after that. A duration of 0 takes one step, and a negative one never ends.
Routine OverDuration(float duration, std::function<void(float share)> step, Action completed = {});

}  // namespace FrameWorkUtility
