#pragma once

#include <array>

#include "Engine/UI/Button.h"
#include "_Game/Scripts/Data/UserData.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

/// The music, sound and vibration switches.
class SettingsPopup : public PopupBase {
public:
    Event<> ShowSettingCallback;
    /// Raised only when a close button closes it.
    Event<> HideSettingCallback;

    void OnInit(UIManager& uiManager) override;
    void OnShow() override;
    void OnHide() override;

private:
    /// One switch: where it is kept, and how it looks.
    struct Switch {
        const char* localKey = nullptr;
        bool (UserData::*isSavedOn)() const = nullptr;
        void (UserData::*save)(bool) = nullptr;
        Handle<Button> button;
        Handle<Image> icon;
        Handle<Sprite> onSprite;
        Handle<Sprite> offSprite;

        void Show(bool isOn) const { icon->SetSprite(isOn ? onSprite : offSprite); }
    };

    std::array<Switch*, 3> Switches() { return {&_isMusicOn, &_isSoundOn, &_isVibrateOn}; }
    bool IsOn(const Switch& setting) const;
    void Set(const Switch& setting, bool isOn);
    void Refresh();
    void Close();

    /// Keeps the switches in preferences of their own, which nothing else reads, and only until the next launch.
    bool _isOnlyOnLocal = false;
    Handle<Button> _musicButton;
    Handle<Button> _soundButton;
    Handle<Button> _vibrateButton;
    Handle<Button> _closeButton;
    Handle<Button> _closeXButton;
    Handle<Image> _musicIconImage;
    Handle<Image> _soundIconImage;
    Handle<Image> _vibrateIconImage;
    Handle<Sprite> _soundOnSprite;
    Handle<Sprite> _soundOffSprite;
    Handle<Sprite> _musicOnSprite;
    Handle<Sprite> _musicOffSprite;
    Handle<Sprite> _vibrateOnSprite;
    Handle<Sprite> _vibrateOffSprite;
    Handle<RectTransform> _panel;
    float _moveDuration = 0;
    /// Each is read with IsOn and written with Set, once OnInit has put the designers' widgets in.
    Switch _isMusicOn;
    Switch _isSoundOn;
    Switch _isVibrateOn;

    BOOST_DESCRIBE_CLASS(SettingsPopup, (PopupBase), (), (),
                         (_isOnlyOnLocal, _musicButton, _soundButton, _vibrateButton, _closeButton, _closeXButton,
                          _musicIconImage, _soundIconImage, _vibrateIconImage, _soundOnSprite, _soundOffSprite,
                          _musicOnSprite, _musicOffSprite, _vibrateOnSprite, _vibrateOffSprite, _panel, _moveDuration))
};
