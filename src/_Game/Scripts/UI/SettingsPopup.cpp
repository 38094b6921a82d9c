/*
 * Drives three on/off switches through one shared Switch record, so music, sound and vibration
 * differ only in the key, UserData members and widgets that OnInit fills in. A click inverts what
 * IsOn reads and hands it to Set, which repaints the icon and then stores the value in Preferences
 * or in UserData, as _isOnlyOnLocal decides. OnShow repaints the icons from that same store before
 * the panel grows in.
 */
#include "_Game/Scripts/UI/SettingsPopup.h"

#include "Engine/Storage/Preferences.h"
#include "Engine/Tweens/Tweens.h"
#include "Services/Ads/Mediation/CustomAdsManager.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Gun/GunGalleryScreen.h"
#include "_Game/Scripts/UI/Saber/LightSaberGalleryScreen.h"
#include "_Game/Scripts/UI/Vape/VapeGalleryScreen.h"

void SettingsPopup::OnInit(UIManager& uiManager) {
    PopupBase::OnInit(uiManager);
    _isMusicOn = {"IsMusicOn",     &UserData::HasMusic, &UserData::SetMusic, _musicButton,
                  _musicIconImage, _musicOnSprite,      _musicOffSprite};
    _isSoundOn = {"IsSoundOn",     &UserData::HasSound, &UserData::SetSound, _soundButton,
                  _soundIconImage, _soundOnSprite,      _soundOffSprite};
    _isVibrateOn = {"IsVibrateOn",     &UserData::HasVibration, &UserData::SetVibration, _vibrateButton,
                    _vibrateIconImage, _vibrateOnSprite,        _vibrateOffSprite};
    // The handlers capture pointers to the Switch members themselves, so they hold as long as the
    // popup does. With _isOnlyOnLocal, this first Set also copies the saved value over the local
    // key.
    for (const Switch* setting : Switches()) {
        // Writing the saved value back is what hands the mutes to the audio manager.
        Set(*setting, (UserData::Current().*setting->isSavedOn)());
        setting->button->Clicked.Add(this, [this, setting] {
            PlayClickSound();
            Set(*setting, !IsOn(*setting));
        });
    }
    _closeButton->Clicked.Add(this, &SettingsPopup::Close);
    _closeXButton->Clicked.Add(this, &SettingsPopup::Close);
}

void SettingsPopup::OnShow() {
    ShowSettingCallback.Raise();
    Refresh();
    // A scale tween from an earlier opening would fight the new one. The zero scale has to be in
    // place before the base shows the popup, or the panel would appear at full size first.
    Tweens::Kill(*_panel);
    _panel->SetLocalScale(Vec3(0));
    PopupBase::OnShow();
    Tweens::Scale(*_panel, Vec3(1), _moveDuration).SetEase(Ease::OutBack);
}

// A toy gallery keeps the medium rectangle.
void SettingsPopup::OnHide() {
    PopupBase::OnHide();
    const bool isOverToyGallery = _uiManager->GetScreen<GunGalleryScreen>()->IsShowing() ||
                                  _uiManager->GetScreen<LightSaberGalleryScreen>()->IsShowing() ||
                                  _uiManager->GetScreen<VapeGalleryScreen>()->IsShowing();
    if (!isOverToyGallery) CustomAdsManager::Instance()->ShowBanner();
}

bool SettingsPopup::IsOn(const Switch& setting) const {
    // A key that was never written counts as on.
    if (_isOnlyOnLocal) return Preferences::Current().GetInt(setting.localKey, 1) == 1;
    return (UserData::Current().*setting.isSavedOn)();
}

void SettingsPopup::Set(const Switch& setting, bool isOn) {
    setting.Show(isOn);
    if (_isOnlyOnLocal) return Preferences::Current().SetInt(setting.localKey, isOn ? 1 : 0);
    (UserData::Current().*setting.save)(isOn);
}

void SettingsPopup::Refresh() {
    for (const Switch* setting : Switches()) setting->Show(IsOn(*setting));
}

void SettingsPopup::Close() {
    PlayClickSound();
    // The popup is already hidden, and the banner decided, when the listeners hear of it.
    OnHide();
    HideSettingCallback.Raise();
}
