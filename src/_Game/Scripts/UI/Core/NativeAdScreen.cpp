/*
 * Half a second after set-up the screen hooks the settings popup's show and hide callbacks, which
 * then hide or restore its native advertisements, but only while the screen itself is showing.
 */
#include "_Game/Scripts/UI/Core/NativeAdScreen.h"

#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/SettingsPopup.h"

void NativeAdScreen::OnInit(UIManager& uiManager) {
    ScreenBase::OnInit(uiManager);
    StartRoutine(IERegisterEvent());
}

Routine NativeAdScreen::IERegisterEvent() {
    co_await Seconds(0.5);
    SettingsPopup& settings = *_uiManager->GetPopup<SettingsPopup>();
    // Removing before adding leaves one subscription, even if this routine is run again.
    settings.ShowSettingCallback.Remove(this, &NativeAdScreen::HandleHideNative);
    settings.ShowSettingCallback.Add(this, &NativeAdScreen::HandleHideNative);
    settings.HideSettingCallback.Remove(this, &NativeAdScreen::HandleShowNative);
    settings.HideSettingCallback.Add(this, &NativeAdScreen::HandleShowNative);
}

void NativeAdScreen::HandleHideNative() {
    if (_isShowing) ShowNative(false);
}

void NativeAdScreen::HandleShowNative() {
    if (_isShowing) ShowNative(true);
}
