#pragma once

#include <deque>
#include <string>

#include "Sdk/DeviceBridge.h"
#include "Sdk/Local/LocalPlatform.h"

/// Draws toasts, one after another. An intent or an address is only logged and named in a toast.
class LocalDeviceBridge : public DeviceBridge, public LocalObject {
public:
    explicit LocalDeviceBridge(LocalPlatform& platform) : _platform(platform) {}

    void ShowToast(const std::string& text) override;
    void StartIntent(const std::string& action) override;
    void OpenAddress(const std::string& address) override;

private:
    void AnnounceOpening(const std::string& what);
    void Enqueue(const std::string& text);
    Routine ShowQueued();

    LocalPlatform& _platform;
    std::deque<std::string> _toasts;  ///< The first is on the screen.
};
