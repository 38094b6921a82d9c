#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Routines/MainThreadQueue.h"

/// Runs a pending action, if there is one. It is taken out first, so it runs once and may leave a new one in its place.
inline void RunPending(Action& pending) {
    if (const Action action = std::exchange(pending, nullptr)) action();
}

/// Runs a step whose failure is only worth an error line.
template <class Step>
void Guarded(Step step) {
    try {
        step();
    } catch (const std::exception& exception) {
        Log::Error(exception.what());
    }
}

/// A callback for any thread. It calls the method on the main thread in a later frame, if its owner still lives.
template <class Owner, class Method>
auto OnMainThread(Owner* owner, Method method) {
    const auto call = WhileAlive(dynamic_cast<const Object*>(owner), std::bind_front(method, owner));
    return [call](auto... arguments) { MainThreadQueue::Post([call, arguments...] { call(arguments...); }); };
}
