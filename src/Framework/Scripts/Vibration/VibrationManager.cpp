/*
 * Reads and writes one on/off switch, held either in the preferences or in the player's switches,
 * and asks it before each vibration. IsPlayerPrefsSave picks the place for reading and writing
 * alike, so changing it does not carry the value over.
 */
#include "Framework/Scripts/Vibration/VibrationManager.h"

#include "Engine/Ports/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Framework/Scripts/PlayerSwitches.h"

namespace Framework {
namespace {

using namespace std::chrono_literals;

constexpr int kDevicesOwnAmplitude = -1;

std::chrono::milliseconds LengthOf(VibrationManager::EHapticType type) {
    switch (type) {
        case VibrationManager::EHapticType::Selection: return 500ms;
        case VibrationManager::EHapticType::LightImpact: return 250ms;
        default: return 1000ms;
    }
}

}  // namespace

bool VibrationManager::IsVibrationOn() const {
    // A missing key counts as on, and a stored number other than 1 as off.
    return IsPlayerPrefsSave ? Preferences::Current().GetInt(SaveKey, 1) == 1
                             : PlayerSwitches::Current().HasVibration();
}

void VibrationManager::SetIsVibrationOn(bool isOn) {
    if (IsPlayerPrefsSave) return Preferences::Current().SetInt(SaveKey, isOn ? 1 : 0);
    PlayerSwitches::Current().SetVibration(isOn);
}

void VibrationManager::Haptic(EHapticType type) const {
    Log::Error("Haptic");
    if (IsVibrationOn()) Device::Current().Vibrate(LengthOf(type), kDevicesOwnAmplitude);
}

}  // namespace Framework
