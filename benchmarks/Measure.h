#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Ports/Application.h"

/// How long a frame took, in seconds: the whole of it, and its step without the drawing.
struct FrameTimes {
    double whole = 0;
    double step = 0;
};

template <class Work>
double SecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The share of samples at or below which the value lies: Percentile(samples, 0.5) is the median.
inline double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

/// Runs an application's frames as fast as they go, each a step of a 60th of a second of its time, so that every frame
/// does a full frame's work. It times each step.
class Uncapped final : public Application {
public:
    static constexpr double kFrame = 1. / 60;

    explicit Uncapped(Application& inner) : _inner(inner) {}

    void Send(const PointerInput& input) override { _inner.Send(input); }
    void Step(double) override {
        _lastStep = SecondsOf([this] { _inner.Step(kFrame); });
    }
    void Draw() override { _inner.Draw(); }
    void SetPaused(bool paused) override { _inner.SetPaused(paused); }
    FramePacing Pacing() const override { return {.framesPerSecond = 0, .verticalSync = false}; }
    void Stop(std::string reason) override { _inner.Stop(std::move(reason)); }

    double LastStep() const { return _lastStep; }

private:
    Application& _inner;
    double _lastStep = 0;
};

/// A new empty folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pocket-toys-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a folder in " + pattern);
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
