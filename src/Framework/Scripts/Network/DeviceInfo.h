#pragma once

#include <string>
#include <vector>

/// Facts about the device and the build.
namespace Framework::DeviceInfo {

inline constexpr bool IsAndroid = true;
inline constexpr bool IsIOS = false;
inline constexpr bool IsWebGL = false;
inline constexpr bool IsDevelopment = false;
inline constexpr bool IsNoTracking = false;

/// The screen's long side is at least twice its short side.
bool IsTallPhone();
/// The screen is squarer than 16:9.
bool IsIpad();

/// Whether any network is reachable. Nothing is sent.
bool HasInternet();
/// The IPv4 addresses of the device's own name, in the resolver's order. Throws IoError.
std::vector<std::string> GetLocalIPAddress();
/// The device's identifier as it was at its first use on this installation.
std::string GetUDID();
/// A failure is only logged.
void OpenDeviceWifiSetting();

}  // namespace Framework::DeviceInfo
