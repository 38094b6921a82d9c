#include "Engine/Routines/Scheduler.h"

#include "Engine/Core/Log.h"

void Scheduler::Job::Advance(FramePhase phase) {
    try {
        const Wait* wait = routine.Waiting();
        if (!wait || wait->IsOver(phase)) routine.Resume();
    } catch (const CancelledError&) {
        stopped = true;
    } catch (const std::exception& exception) {
        stopped = true;
        Log::Exception(exception, {owner.Get(), routine.Name()});
    }
}

RoutineId Scheduler::Start(const Object& owner, Routine routine, Span span) {
    const RoutineId id{++_lastId};
    _jobs.push_back(std::make_unique<Job>(id, &owner, span, std::move(routine)));
    _jobs.back()->Advance(FramePhase::Update);
    return id;
}

void Scheduler::Stop(RoutineId id) {
    for (const auto& job : _jobs) job->stopped |= job->id == id;
}

void Scheduler::End(const Object& owner, Span span) {
    for (const auto& job : _jobs) job->stopped |= job->span <= span && job->owner.Get() == &owner;
}

// Stopping only marks a routine, because it may be the one that is running. It is destroyed here, once suspended.
// A routine may start others, so the list is walked by index, and only as far as it reached when the phase began.
void Scheduler::Run(FramePhase phase) {
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows during the walk.
    for (std::size_t i = 0, count = _jobs.size(); i < count; ++i) {
        if (!_jobs[i]->IsOver()) _jobs[i]->Advance(phase);
    }
    std::erase_if(_jobs, std::mem_fn(&Job::IsOver));
}
