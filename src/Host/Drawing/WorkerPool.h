#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// A few threads that share a job with their caller, and sleep between jobs.
class WorkerPool {
public:
    using Job = std::function<void(int part)>;

    WorkerPool();

    /// Does every part once, in any order, and returns when all are done. The job must not throw.
    void Run(int parts, const Job& job);

private:
    void DoParts(std::unique_lock<std::mutex>& lock);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    const Job* _job = nullptr;
    int _unclaimed = 0;
    int _unfinished = 0;
    std::vector<std::jthread> _workers;
};
