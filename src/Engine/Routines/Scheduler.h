#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Handle.h"
#include "Engine/Routines/Routine.h"

/// Runs every routine, in the order they were started. A routine ends with its owner, and an exception in it is logged.
class Scheduler : public Ambient<Scheduler> {
public:
    /// From the shortest to the longest.
    enum class Span { WhileEnabled, WhileActive, WhileAlive };

    /// Runs the routine to its first wait.
    RoutineId Start(const Object& owner, Routine routine, Span span);
    void Stop(RoutineId id);
    /// Stops the owner's routines that last for that span or a shorter one.
    void End(const Object& owner, Span span);

    void Run(FramePhase phase);

private:
    struct Job {
        RoutineId id;
        Handle<const Object> owner;
        Span span;
        Routine routine;
        bool stopped = false;

        bool IsOver() const { return stopped || !owner || routine.IsDone(); }
        /// Starts the routine, or resumes it if its wait ends in the phase.
        void Advance(FramePhase phase);
    };

    std::vector<std::unique_ptr<Job>> _jobs;
    std::uint64_t _lastId = 0;
};
