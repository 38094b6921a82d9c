/*
 * Shares the numbered parts of a job between the workers and the thread that calls Run. The mutex
 * guards the job and both counters, and is released only while a part runs.
 */
#include "Host/Drawing/WorkerPool.h"

#include <algorithm>

namespace {

constexpr unsigned kMostThreads = 6;

}  // namespace

WorkerPool::WorkerPool() {
    const unsigned threads = std::min(std::thread::hardware_concurrency(), kMostThreads);
    // The caller is one of the threads: eight cores give five workers, and an unknown count of 0
    // gives none.
    while (_workers.size() + 1 < threads) {
        _workers.emplace_back([this](const std::stop_token& stop) {
            std::unique_lock lock(_mutex);
            while (_changed.wait(lock, stop, [this] { return _unclaimed > 0; })) DoParts(lock);
        });
    }
}

void WorkerPool::Run(int parts, const Job& job) {
    std::unique_lock lock(_mutex);
    _job = &job;
    _unclaimed = _unfinished = parts;
    _changed.notify_all();
    DoParts(lock);
    // Parts claimed by workers may still be running, and they use the caller's job.
    _changed.wait(lock, [this] { return _unfinished == 0; });
}

void WorkerPool::DoParts(std::unique_lock<std::mutex>& lock) {
    while (_unclaimed > 0) {
        const int part = --_unclaimed;
        lock.unlock();
        (*_job)(part);
        lock.lock();
        if (--_unfinished == 0) _changed.notify_all();
    }
}
