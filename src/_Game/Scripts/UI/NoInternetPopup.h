/*
 * Polls the network state on each frame and shows or hides the popup when the two disagree. The
 * button only opens the device's Wi-Fi settings; the popup closes once a later poll finds a
 * connection.
 */
#pragma once

#include "Engine/UI/Button.h"
#include "Framework/Scripts/Network/DeviceInfo.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

/// Covers the game for exactly as long as there is no network.
class NoInternetPopup : public PopupBase {
public:
    EUILayer GetLayer() const override { return EUILayer::AlwaysOnTop; }
    void OnBtnOkClicked() { Framework::DeviceInfo::OpenDeviceWifiSetting(); }

private:
    void OnCreate() override { _okButton->Clicked.Add(this, &NoInternetPopup::OnBtnOkClicked); }

    void OnFrame() override {
        const bool offline = !Framework::DeviceInfo::HasInternet();
        // Acting only on a difference keeps OnShow and OnHide from running again on every frame.
        if (offline != _isShowing) offline ? OnShow() : OnHide();
    }

    Handle<Button> _okButton;

    BOOST_DESCRIBE_CLASS(NoInternetPopup, (PopupBase), (), (), (_okButton))
};
