#pragma once

#include "Engine/Core/Ambient.h"

namespace Framework {

/// The player's saved switches: the one thing that the Framework asks of the game.
class PlayerSwitches : public Ambient<PlayerSwitches> {
public:
    virtual ~PlayerSwitches() = default;

    virtual bool HasSound() const = 0;
    virtual bool HasMusic() const = 0;
    virtual bool HasVibration() const = 0;
    virtual void SetVibration(bool isOn) = 0;
};

}  // namespace Framework
