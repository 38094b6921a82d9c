#pragma once

#include "_Game/Scripts/Utility/MonoSingleton.h"

namespace Framework {

/// Vibrates the device, if the player's switch allows it.
class VibrationManager : public MonoSingleton<VibrationManager> {
public:
    enum class EHapticType {
        Selection,
        Success,
        Warning,
        Failure,
        LightImpact,
        MediumImpact,
        HeavyImpact,
        RigidImpact,
        SoftImpact,
        None,
    };

    static constexpr const char* SaveKey = "VibrationManager";
    static inline Event<bool> OnStatusChanged;

    /// Whether the switch is kept in the preferences, rather than in the player's save.
    bool IsPlayerPrefsSave = false;

    bool IsVibrationOn() const;
    void SetIsVibrationOn(bool isOn);

    /// Every type vibrates, `None` too.
    void Haptic(EHapticType type) const;

private:
    BOOST_DESCRIBE_CLASS(VibrationManager, (MonoSingleton<VibrationManager>), (IsPlayerPrefsSave), (), ())
};

}  // namespace Framework
