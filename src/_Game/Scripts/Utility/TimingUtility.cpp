/*
 * Waits for frames, physics steps or seconds and then calls back. The starters only wrap a routine
 * and hand it to the component, which returns the id; the waiting itself is in the routines.
 */
#include "_Game/Scripts/Utility/TimingUtility.h"

#include <algorithm>

#include "Engine/Core/Time.h"

namespace FrameWorkUtility {

Routine InFixedUpdatesCoroutine(int ticks, Action Callback) {
    for (int i = 0; i < ticks; ++i) co_await NextPhysicsStep();
    if (Callback) Callback();
}

Routine InSecondsIntervalCoroutine(Handle<Component> self, float seconds, float interval, Action Callback) {
    co_await Seconds(seconds);
    // Looked at before each wait, not after it: a wait that has begun still ends in the callback
    // unless the routine itself is stopped.
    while (self->Owner().IsActiveInHierarchy()) {
        co_await Seconds(interval);
        if (Callback) Callback();
    }
}

RoutineId OnEndOfFrame(Component& self, Action Callback) {
    return self.StartWhileEnabled(EndOfFrameCoroutine(std::move(Callback)));
}

RoutineId OnUpdate(Component& self, Action Callback) {
    return InUpdates(self, 1, std::move(Callback));
}

RoutineId InUpdates(Component& self, int updates, Action Callback) {
    return self.StartWhileEnabled(InUpdatesCoroutine(updates, std::move(Callback)));
}

RoutineId OnFixedUpdate(Component& self, Action Callback) {
    return InFixedUpdates(self, 1, std::move(Callback));
}

RoutineId InFixedUpdates(Component& self, int ticks, Action Callback) {
    return self.StartWhileEnabled(InFixedUpdatesCoroutine(ticks, std::move(Callback)));
}

RoutineId InSeconds(Component& self, float seconds, Action Callback) {
    return self.StartWhileEnabled(InSecondsCoroutine(seconds, std::move(Callback)));
}

RoutineId InSecondsInterval(Component& self, float seconds, float interval, Action Callback) {
    return self.StartWhileEnabled(InSecondsIntervalCoroutine(&self, seconds, interval, std::move(Callback)));
}

Routine OverDuration(float duration, std::function<void(float share)> step, Action completed) {
    // A double, so that adding up many small frame times loses little.
    double elapsed = 0;
    for (bool finished = false; !finished;) {
        elapsed += Time::Delta();
        // The tolerance accepts a sum that rounding left just short, which would otherwise cost
        // one more frame.
        finished = duration >= 0 && elapsed >= duration - Time::kTolerance;
        // A duration of 0 is finished at once and never reaches the division. A negative one gives
        // negative shares, which are held at 0.
        step(finished ? 1 : std::max(static_cast<float>(elapsed / duration), 0.f));
        co_await NextFrame();
    }
    if (completed) completed();
}

}  // namespace FrameWorkUtility
