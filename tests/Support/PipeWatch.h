#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <thread>
#include <unistd.h>

/// Frees code that waits at a pipe for its other end, once it has waited too long, and tells whether it had to: code
/// that should refuse a pipe at once fails its test instead of hanging it. From then on it frees every open of the pipe
/// at once, however often the code tries again.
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
        for (const auto deadline = std::chrono::steady_clock::now() + patience; !stop.stop_requested();) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (std::chrono::steady_clock::now() >= deadline) Free(pipe, end);
        }
    }

    // Opened without waiting, the writing end opens only while a reader waits at the other, and closing it ends that
    // reader's file. The reading end always opens, so a pipe still at the name is taken to hold a writer; one reader
    // stays open and drained, so that every writer opens at once and none waits or breaks the pipe.
    void Free(const std::filesystem::path& pipe, End end) {
        std::error_code error;
        if (end == End::Writing) {
            if (_reader < 0 && std::filesystem::is_fifo(std::filesystem::symlink_status(pipe, error))) {
                _reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
                _fired = true;
            }
            for (char drained[4096]; _reader >= 0 && read(_reader, drained, sizeof drained) > 0;) {
            }
            return;
        }
        if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) {
            close(writer);
            _fired = true;
        }
    }

    std::atomic<bool> _fired = false;
    int _reader = -1;
    std::jthread _watch;
};
