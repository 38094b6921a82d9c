#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Ports/Application.h"
#include "Host/Headless/LocalTime.h"

/// A host with no window and no sound device, whose clock moves only when it is told to. It draws into memory.
class HeadlessHost final : private Device {
public:
    struct Options {
        Size size{540, 960};
        std::uint32_t seed = 1;
        std::chrono::system_clock::time_point start = ParseLocalTime("2026-06-10T13:30:00").value();
        std::string uniqueId = "5f0c1d7e9a3b4c62b8e41f6a7d20c953";
    };

    HeadlessHost();
    explicit HeadlessHost(Options options);
    ~HeadlessHost() override;

    Ports GetPorts();

    /// Moves the clock, by which the date goes on and voices end.
    void Advance(double seconds) { _elapsed += seconds; }
    double Elapsed() const { return _elapsed; }

    void SetNetwork(Reachability network) { _network = network; }
    void SetAcceleration(Vec3 acceleration) { _acceleration = acceleration; }
    void SetScreenSize(Size size) { _options.size = size; }
    void SetScreenInsets(Vec4 insets) { _screenInsets = insets; }

    Event<const Playback&> SoundStarted;
    /// A voice was destroyed while it was still playing.
    Event<const Playback&> SoundStopped;
    Event<std::chrono::milliseconds> Vibrated;

private:
    struct Outputs;

    Reachability Network() const override { return _network; }
    Vec3 Acceleration() const override { return _acceleration; }
    Vec4 ScreenInsets() const override { return _screenInsets; }
    void Vibrate(std::chrono::milliseconds length, int) override { Vibrated.Raise(length); }
    std::chrono::system_clock::time_point Now() const override;
    std::uint32_t RandomSeed() const override { return _options.seed; }
    std::string UniqueId() const override { return _options.uniqueId; }
    std::vector<std::string> ResolveOwnName() const override { return {"::1", "127.0.0.1"}; }

    Options _options;
    double _elapsed = 0;
    Reachability _network = Reachability::LocalNetwork;
    Vec3 _acceleration{0, -1, 0};
    Vec4 _screenInsets;
    std::unique_ptr<Outputs> _outputs;
};
