/*
 * Answers questions about the screen, network and identity of the device from the engine's ports.
 * Apart from the identifier, which is kept in the preferences and cached in memory for one run,
 * the answers are worked out at each call.
 */
#include "Framework/Scripts/Network/DeviceInfo.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Ports/Device.h"
#include "Engine/Runtime/App.h"
#include "Engine/Scene/World.h"
#include "Engine/Storage/Preferences.h"
#include "Sdk/DeviceBridge.h"

namespace Framework::DeviceInfo {
namespace {

constexpr char kUdidKey[] = "didu";

std::string _deviceUDID;
/// Lives as long as the run that the cached identifier belongs to.
Handle<SceneObject> _cachingRun;

float AspectRatio() {
    const Size size = Screen::GetSize();
    // Long side over short side, so turning the device does not change the result.
    return static_cast<float>(std::max(size.x, size.y)) / static_cast<float>(std::min(size.x, size.y));
}

std::string StoredUdid() {
    Preferences& preferences = Preferences::Current();
    // Written only while nothing is stored, so later calls keep returning the first identifier.
    if (preferences.GetString(kUdidKey).empty()) preferences.SetString(kUdidKey, Device::Current().UniqueId());
    return preferences.GetString(kUdidKey);
}

}  // namespace

bool IsTallPhone() {
    return AspectRatio() >= 2.f;
}

bool IsIpad() {
    // A 16:9 screen has about 1.778 and just misses this limit; a 4:3 screen has 1.333.
    return AspectRatio() <= 1.775f;
}

bool HasInternet() {
    return Device::Current().Network() != Reachability::None;
}

std::vector<std::string> GetLocalIPAddress() {
    std::vector<std::string> addresses = Device::Current().ResolveOwnName();
    // IPv6 addresses contain colons and IPv4 addresses do not.
    std::erase_if(addresses, [](const std::string& address) { return address.find(':') != std::string::npos; });
    return addresses;
}

std::string GetUDID() {
    // Read again once the object of the caching run is gone, or while the cached text is empty.
    if (!_cachingRun || _deviceUDID.empty()) _deviceUDID = StoredUdid();
    _cachingRun = &World::Current().Survivors();
    return _deviceUDID;
}

void OpenDeviceWifiSetting() {
    Log::Contain([] { DeviceBridge::Current().StartIntent("android.settings.WIFI_SETTINGS"); });
}

}  // namespace Framework::DeviceInfo
