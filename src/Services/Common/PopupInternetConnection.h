/*
 * Polls the network state each frame and switches the popup's content only when it changes, while
 * the button opens the device's Wi-Fi settings.
 */
#pragma once

#include "Engine/UI/Button.h"
#include "Framework/Scripts/Network/DeviceInfo.h"

/// Shows its content while there is no network, and offers the Wi-Fi settings.
class PopupInternetConnection : public Component {
public:
    // Must agree with whether contentGO is active, because OnFrame compares the network state with
    // this flag and never looks at the object.
    bool isShow = false;

    void OnShow() { SetShown(true); }

private:
    void OnCreate() override { btnOk->Clicked.Add(this, &PopupInternetConnection::OnBtnOkClicked); }

    void OnFrame() override {
        const bool offline = !Framework::DeviceInfo::HasInternet();
        if (offline != isShow) offline ? OnShow() : OnHide();
    }

    void OnHide() { SetShown(false); }
    void OnBtnOkClicked() { Framework::DeviceInfo::OpenDeviceWifiSetting(); }

    void SetShown(bool shown) {
        isShow = shown;
        contentGO->SetActive(shown);
    }

    Handle<Button> btnOk;
    Handle<SceneObject> contentGO;

    BOOST_DESCRIBE_CLASS(PopupInternetConnection, (Component), (isShow, OnShow), (), (btnOk, contentGO))
};
