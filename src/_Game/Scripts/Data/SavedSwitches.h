/*
 * Passes every call on to UserData::Current() and keeps no copy, so a changed switch shows at the
 * next query and SetVibration stores its change immediately.
 */
#pragma once

#include "Framework/Scripts/PlayerSwitches.h"
#include "_Game/Scripts/Data/UserData.h"

/// Gives the Framework the switches of the player's save.
class SavedSwitches : public Framework::PlayerSwitches {
public:
    bool HasSound() const override { return UserData::Current().HasSound(); }
    bool HasMusic() const override { return UserData::Current().HasMusic(); }
    bool HasVibration() const override { return UserData::Current().HasVibration(); }
    void SetVibration(bool isOn) override { UserData::Current().SetVibration(isOn); }
};
