#pragma once

#include <optional>
#include <random>

#include "Engine/Ports/Device.h"
#include "Host/Window/Accelerometer.h"
#include "Host/Window/Vibrator.h"

/// The machine that the window is on. Its keyboard stands in for shaking it and for losing the network.
class RealDevice final : public Device {
public:
    /// Looks for sensors and vibrators, which takes a while. Until then the device has none.
    void OpenHardware();
    void Handle(const SDL_Event& event);
    void EndFrame();

    Reachability Network() const override { return _online ? Reachability::LocalNetwork : Reachability::None; }
    Vec3 Acceleration() const override;
    void Vibrate(std::chrono::milliseconds length, int amplitude) override;
    std::chrono::system_clock::time_point Now() const override { return std::chrono::system_clock::now(); }
    std::uint32_t RandomSeed() const override { return _seed; }
    std::string UniqueId() const override;
    std::vector<std::string> ResolveOwnName() const override;

private:
    void HandleKey(const SDL_KeyboardEvent& key);

    std::uint32_t _seed = std::random_device()();
    std::optional<Accelerometer> _accelerometer;
    std::optional<Vibrator> _vibrator;
    bool _online = true;
    bool _shakeKeyHeld = false;
    int _shakeFramesLeft = 0;
    float _shakeDirection = 1;
};
