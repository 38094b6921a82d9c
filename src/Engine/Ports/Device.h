#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

enum class Reachability { None, Mobile, LocalNetwork };

/// The machine that the game runs on.
class Device {
public:
    /// The running game's device.
    static Device& Current();

    virtual ~Device() = default;

    virtual Reachability Network() const = 0;
    /// In g. A phone held upright and still reads (0, -1, 0).
    virtual Vec3 Acceleration() const = 0;
    /// The amplitude is from 1 to 255, or -1 for the device's own.
    virtual void Vibrate(std::chrono::milliseconds length, int amplitude) = 0;

    /// The pixels at the screen's left, top, right and bottom that a notch or the system's own bars cover.
    virtual Vec4 ScreenInsets() const { return {}; }

    /// The date and time. Local time follows the process's time zone.
    virtual std::chrono::system_clock::time_point Now() const = 0;
    virtual std::uint32_t RandomSeed() const = 0;

    /// The same in every run on one device.
    virtual std::string UniqueId() const = 0;
    /// The addresses, of every family and as text, that the device's own name resolves to. Throws IoError.
    virtual std::vector<std::string> ResolveOwnName() const = 0;
};
