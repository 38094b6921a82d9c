#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <thread>
#include <unistd.h>

/// Frees code that waits at a pipe for its other end, once it has waited too long, and tells whether it had to: code
/// that should refuse a pipe at once fails its test instead of hanging it.
class PipeWatch {
public:
    /// The end that the code under watch may open, and wait at.
    enum class End { Reading, Writing };

    explicit PipeWatch(std::filesystem::path pipe, End end = End::Reading,
                       std::chrono::seconds patience = std::chrono::seconds(10))
        : _watch([=, this](std::stop_token stop) { Watch(stop, pipe, end, patience); }) {}
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;
    ~PipeWatch() {
        _watch.request_stop();
        _watch.join();
        if (_reader >= 0) close(_reader);
    }

    bool HasFired() const { return _fired; }

private:
    void Watch(const std::stop_token& stop, const std::filesystem::path& pipe, End end, std::chrono::seconds patience) {
        for (auto deadline = std::chrono::steady_clock::now() + patience; !stop.stop_requested();) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (std::chrono::steady_clock::now() >= deadline && Free(pipe, end)) return;
        }
    }

    // Opened without waiting, the writing end opens only while a reader waits at the other. The reading end always
    // opens, so a pipe still at the name is taken to hold a writer; the reader stays open, so that its writes do not
    // break the pipe.
    bool Free(const std::filesystem::path& pipe, End end) {
        std::error_code error;
        if (end == End::Writing) {
            if (!std::filesystem::is_fifo(std::filesystem::symlink_status(pipe, error))) return false;
            _reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
            return _fired = true;
        }
        const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer < 0) return false;
        close(writer);
        return _fired = true;
    }

    std::atomic<bool> _fired = false;
    int _reader = -1;
    std::jthread _watch;
};
