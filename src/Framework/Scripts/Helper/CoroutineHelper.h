#pragma once

#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Routines/Routine.h"

/// Routines that wait and then run an action, if one is given.
namespace Framework::CoroutineHelper {

inline Routine CRDelayAction(float delay, Action action) {
    return WaitThen(Seconds(delay), std::move(action));
}

inline Routine CRDelayRealtimeAction(float delay, Action action) {
    return WaitThen(RealSeconds(delay), std::move(action));
}

// The condition reads the predicate in the routine's frame, since a wait's condition cannot own a function.
inline Routine CRDelayUntilAction(std::function<bool()> predicate, Action action) {
    co_await Until([&predicate] { return predicate(); });
    if (action) action();
}

/// With no frames to wait, the action runs as the routine starts.
inline Routine CRDelayFrameAction(int frameCount, Action action) {
    for (int frame = 0; frame < frameCount; ++frame) co_await NextFrame();
    if (action) action();
}

}  // namespace Framework::CoroutineHelper
