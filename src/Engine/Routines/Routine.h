#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <stop_token>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Engine/Core/Errors.h"

class Wait;

/// Names a started routine or a delayed call, so that it can be stopped. The default value names none.
enum class RoutineId : std::uint64_t {};

/// A coroutine that runs over several frames. It does nothing until it is started on a component. Take its parameters
/// by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// The name of the function in which it is made. Clang 14 has no std::source_location with GCC's library, but
        /// both compilers know this built-in.
        class FunctionName {
        public:
            explicit FunctionName(const char* name = __builtin_FUNCTION()) : name(name) {}
            const char* name;
        };

        // The promise is built inside the coroutine, so the default argument names the coroutine's function. It takes a
        // FunctionName rather than a bare text, so that a coroutine's own parameters are never taken for one.
        promise_type(FunctionName function = FunctionName()) : function(function.name) {}

        const char* function;
        const Wait* wait = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    /// Runs to the next wait or to the end. An exception of the body reaches the caller.
    void Resume();
    /// What the routine waits for; null before its start, while it runs and after its end.
    const Wait* Waiting() const { return _coroutine.promise().wait; }
    bool IsDone() const { return _coroutine.done(); }
    /// The name of its function, for the log: "Reload" for GunController::Reload.
    std::string_view Name() const { return _coroutine.promise().function; }
    [[noreturn]] void Restart() { throw NotSupportedError("A routine cannot be restarted."); }

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

/// The moments of a frame at which routines resume.
enum class FramePhase { PhysicsStep, Update, EndOfFrame };

/// What a routine awaits. A wait of the update phase never ends in the frame in which it began.
class [[nodiscard]] Wait {
public:
    enum class Timeline { Game, Real };

    explicit Wait(FramePhase phase) : _phase(phase) {}
    Wait(Timeline timeline, double seconds) : _timeline(timeline), _seconds(seconds) {}
    /// See Until.
    template <std::predicate Condition>
    explicit Wait(Condition condition) : _condition(std::move(condition)) {
        static_assert(std::is_trivially_copyable_v<Condition>,
                      "A wait's condition may capture only pointers, references and numbers. Capture `this`, or a "
                      "pointer to what it reads, instead of a string, a handle or a function.");
    }

    /// The same wait, but a stop request ends it early by throwing CancelledError in the routine.
    Wait CancelledBy(std::stop_token token) const;

    bool IsOver(FramePhase phase) const;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine);
    void await_resume() const;

private:
    double Now() const;

    FramePhase _phase = FramePhase::Update;
    Timeline _timeline = Timeline::Game;
    double _seconds = 0;
    std::function<bool()> _condition;
    std::stop_token _cancellation;
    double _beganAt = 0;
    std::int64_t _beganInFrame = 0;
};

inline Wait NextFrame() {
    return Wait(FramePhase::Update);
}

inline Wait EndOfFrame() {
    return Wait(FramePhase::EndOfFrame);
}

inline Wait NextPhysicsStep() {
    return Wait(FramePhase::PhysicsStep);
}

inline Wait Seconds(double seconds) {
    return {Wait::Timeline::Game, seconds};
}

inline Wait RealSeconds(double seconds) {
    return {Wait::Timeline::Real, seconds};
}

/// The condition is asked once a frame. It must be trivially copyable, like a lambda that captures `this`, pointers or
/// numbers: GCC 12 frees twice a temporary with a destructor that is built inside a co_await expression, which is where
/// a condition is usually written.
template <class Condition>
Wait Until(Condition condition) {
    return Wait(std::move(condition));
}

/// The routine that waits once and then runs the action, if there is one.
Routine WaitThen(Wait wait, std::function<void()> action);
