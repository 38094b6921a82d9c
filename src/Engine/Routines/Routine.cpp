/*
 * Suspends and resumes routines. A co_await stamps a wait with the time and frame and leaves its
 * address in the promise, where the scheduler polls it through IsOver.
 */
#include "Engine/Routines/Routine.h"

#include "Engine/Core/Time.h"

void Routine::Resume() {
    promise_type& promise = _coroutine.promise();
    // The wait may die as soon as the body goes on, so the pointer to it goes first.
    promise.wait = nullptr;
    _coroutine.resume();
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
}

Wait Wait::CancelledBy(std::stop_token token) const {
    Wait wait = *this;
    wait._cancellation = std::move(token);
    return wait;
}

bool Wait::IsOver(FramePhase phase) const {
    if (phase != _phase || (phase == FramePhase::Update && Time::Frame() == _beganInFrame)) return false;
    // Cancellation counts as over, so that the routine resumes and await_resume can throw inside
    // it.
    if (_cancellation.stop_requested()) return true;
    return _condition ? _condition() : Now() - _beganAt >= _seconds - Time::kTolerance;
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
    _beganAt = Now();
    _beganInFrame = Time::Frame();
    routine.promise().wait = this;
}

void Wait::await_resume() const {
    if (_cancellation.stop_requested()) throw CancelledError();
}

double Wait::Now() const {
    return _timeline == Timeline::Game ? Time::Now() : Time::RealNow();
}

Routine WaitThen(Wait wait, std::function<void()> action) {
    co_await wait;
    if (action) action();
}
