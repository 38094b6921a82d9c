/*
 * One mutex guards both the pointer to the current queue and its list, so other threads can Post
 * while OnFrame drains it.
 */
#include "Engine/Routines/MainThreadQueue.h"

#include "Engine/Core/Log.h"

MainThreadQueue::~MainThreadQueue() {
    const std::scoped_lock lock(_mutex);
    if (_current == this) _current = nullptr;
}

void MainThreadQueue::Post(Action action) {
    const std::scoped_lock lock(_mutex);
    if (!_current) throw OperationError("There is no main-thread queue in the scene.");
    _current->_posted.push_back(std::move(action));
}

void MainThreadQueue::OnCreate() {
    const std::scoped_lock lock(_mutex);
    if (_current) return Destroy();
    _current = this;
    Owner().KeepAcrossScenes();
}

void MainThreadQueue::OnFrame() {
    std::vector<Action> due;
    {
        const std::scoped_lock lock(_mutex);
        // Swapping lets the actions run without the lock, so one may itself Post; that waits for
        // the next frame.
        due.swap(_posted);
    }
    for (const Action& action : due) Log::Contain({this, "Post"}, action);
}
