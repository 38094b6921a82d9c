#pragma once

#include "_Game/Scripts/UI/Core/UIBase.h"

/// A screen whose native advertisements make way while the settings popup is open over it.
class NativeAdScreen : public ScreenBase {
public:
    void OnInit(UIManager& uiManager) override;

    /// Subscribes to the settings popup, which is registered only after every screen has been initialised.
    Routine IERegisterEvent();
    void HandleHideNative();
    void HandleShowNative();

protected:
    virtual void ShowNative(bool isShow) = 0;

private:
    BOOST_DESCRIBE_CLASS(NativeAdScreen, (ScreenBase), (), (), ())
};
