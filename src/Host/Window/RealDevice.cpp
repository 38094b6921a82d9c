/*
 * Answers for the device's sensors, vibration, network switch, id and addresses, and lets keys
 * stand in for some of them. Space shakes the device and F2 switches the network. Until
 * OpenHardware has run, the device lies at rest and vibrations do nothing. EndFrame is meant to
 * run once a frame, as it counts down a shake and turns its direction.
 */
#include "Host/Window/RealDevice.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <netdb.h>
#include <unistd.h>

#include <fmt/core.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

namespace {

// One g straight down.
constexpr Vec3 kAtRest(0, -1, 0);
constexpr Vec3 kShake(3, 0, 0);
/// The shortest tap on the key shakes for this long.
constexpr int kShakeFrames = 4;
constexpr float kDefaultVibration = 0.75f;

std::string HostName() {
    std::array<char, NI_MAXHOST> name{};
    // The last byte is held back and stays zero, so a name that is cut off still ends.
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

std::string MachineId() {
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        // A missing or empty file fails the read and the next is tried. Reading a word leaves out
        // the line break.
        if (std::string id; std::ifstream(file) >> id) return id;
    }
    return HostName();
}

std::string AddressText(const addrinfo& address) {
    std::array<char, NI_MAXHOST> text{};
    // Gives the address in figures, without looking up a name.
    getnameinfo(address.ai_addr, address.ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
    return text.data();
}

}  // namespace

void RealDevice::OpenHardware() {
    _accelerometer.emplace();
    _vibrator.emplace();
}

void RealDevice::Handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) HandleKey(event.key);
    // Controllers may come and go while the game runs, so the search is repeated each time.
    if (_vibrator && (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED)) {
        _vibrator->FindController();
    }
}

void RealDevice::HandleKey(const SDL_KeyboardEvent& key) {
    // Otherwise holding F2 would switch the network back and forth.
    if (key.repeat) return;
    const bool pressed = key.type == SDL_KEYDOWN;
    if (key.keysym.sym == SDLK_SPACE) {
        _shakeKeyHeld = pressed;
        // Counted apart from the held key, so a press and release within one frame still shakes.
        if (pressed) _shakeFramesLeft = kShakeFrames;
    } else if (key.keysym.sym == SDLK_F2 && pressed) {
        _online = !_online;
        Log::Info(_online ? "The network is on." : "The network is off.");
    }
}

void RealDevice::EndFrame() {
    _shakeFramesLeft = std::max(_shakeFramesLeft - 1, 0);
    // The sideways pull changes sides each frame: (3, -1, 0) at direction 1, then (-3, -1, 0).
    _shakeDirection = -_shakeDirection;
}

Vec3 RealDevice::Acceleration() const {
    // The key takes precedence over a real sensor.
    if (_shakeKeyHeld || _shakeFramesLeft > 0) return kAtRest + kShake * _shakeDirection;
    return _accelerometer ? _accelerometer->Read().value_or(kAtRest) : kAtRest;
}

void RealDevice::Vibrate(std::chrono::milliseconds length, int amplitude) {
    // A negative amplitude asks for the default. Others are shares of 255, so 51 gives 0.2, and
    // larger values count as 255.
    const float strength = amplitude < 0 ? kDefaultVibration : static_cast<float>(std::min(amplitude, 255)) / 255;
    if (_vibrator) _vibrator->Vibrate(length, strength);
}

std::string RealDevice::UniqueId() const {
    // Only 64 bits of the machine's id go into the result, too few to give the id back.
    const std::string secret = "pocket-toys " + MachineId();
    std::array<std::uint32_t, 2> digest{};
    // The C++ standard fixes how seed_seq mixes, so a machine keeps its id between runs. Changing
    // the prefix or these steps would give it a new one.
    std::seed_seq(secret.begin(), secret.end()).generate(digest.begin(), digest.end());
    std::array<std::uint32_t, 4> id{};
    std::seed_seq(digest.begin(), digest.end()).generate(id.begin(), id.end());
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", id[0], id[1], id[2], id[3]);
}

std::vector<std::string> RealDevice::ResolveOwnName() const {
    // Asks for IPv4 and IPv6 alike. Naming one socket type keeps an address from being listed once
    // for each type.
    const addrinfo wanted{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (const int error = getaddrinfo(HostName().c_str(), nullptr, &wanted, &first)) {
        throw IoError(fmt::format("Cannot resolve the device's name: {}", gai_strerror(error)));
    }
    // Frees the list even if adding an address throws.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(first, freeaddrinfo);
    std::vector<std::string> addresses;
    for (const addrinfo* address = first; address; address = address->ai_next)
        addresses.push_back(AddressText(*address));
    return addresses;
}
