#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/Scripts/Helper/CoroutineHelper.h"

/// Runs an action later, as a routine of a component: it never runs if the object is deactivated first.
namespace Framework::MonoBehaviorExtension {

inline RoutineId InvokeDelay(Component& self, float delay, Action action) {
    return self.StartRoutine(CoroutineHelper::CRDelayAction(delay, std::move(action)));
}

inline RoutineId InvokeDelayRealtime(Component& self, float delay, Action action) {
    return self.StartRoutine(CoroutineHelper::CRDelayRealtimeAction(delay, std::move(action)));
}

inline RoutineId InvokeDelayFrame(Component& self, int frameCount, Action action) {
    return self.StartRoutine(CoroutineHelper::CRDelayFrameAction(frameCount, std::move(action)));
}

inline RoutineId InvokeDelayUntil(Component& self, std::function<bool()> predicate, Action action) {
    return self.StartRoutine(CoroutineHelper::CRDelayUntilAction(std::move(predicate), std::move(action)));
}

}  // namespace Framework::MonoBehaviorExtension
