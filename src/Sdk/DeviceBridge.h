#pragma once

#include <string>

#include "Engine/Core/Ambient.h"

/// What the game asks of the phone's own system. Each call may throw when the system refuses.
class DeviceBridge : public Ambient<DeviceBridge> {
public:
    virtual ~DeviceBridge() = default;

    /// A short message over everything else.
    virtual void ShowToast(const std::string& text) = 0;
    /// Opens the system screen that handles the action.
    virtual void StartIntent(const std::string& action) = 0;
    /// Opens a web page or a store page.
    virtual void OpenAddress(const std::string& address) = 0;
};
