#pragma once

#include "Engine/UI/Text.h"
#include "_Game/Scripts/Gameplay/GunController.h"
#include "_Game/Scripts/UI/Core/ToyScreen.h"

/// Turns presses and shakes into shots in the chosen firing mode, and shows the bullets left.
class GunInGameScreen : public ToyScreen {
public:
    /// Kept from one gun to the next.
    ::ShotingMode ShotingMode = ::ShotingMode::SINGLE;

    GunInGameScreen() : ToyScreen(MODEGAME::GUN, "gun_play_click_back") {}

    void CheckNeeds() const override;
    void OnInit(UIManager& uiManager) override;
    void OnShow() override;
    void OnHide() override;

    void UpdateUI(int value) { _numberBulletText->SetText("x" + std::to_string(value)); }
    /// The layout binds these two to its fire area.
    void Touch();
    void ReleaseTouch();

private:
    void OnFrame() override;
    void ShowGallery() override;

    bool FeelsShake();
    void ToggleHeadsUp();
    /// Moves the heads-up elements to where `_isHide` wants them.
    void ArrangeHeadsUp(void (*move)(const Component& widget, float x));

    Handle<Button> _btnHide;
    Handle<Button> _btnSettings;
    Handle<Text> _numberBulletText;
    Handle<RectTransform> _bulletUIRect;
    Handle<RectTransform> _shootingModeUIRect;
    Handle<Sprite> _spriteHide;
    Handle<Sprite> _spriteShow;
    float _shakeDetectionThresold = 2;           ///< In g, squared.
    float _accelerometerUpdateInterval = 0.25f;  ///< The dead time after a shake.
    double _timeCurrent = 0;
    float _lowPassFilterFactor = 0;
    Vec3 _lowPassValue;
    bool _isHide = false;
    bool _isShake = false;

    BOOST_DESCRIBE_CLASS(GunInGameScreen, (ToyScreen), (ShotingMode, Touch, ReleaseTouch), (),
                         (_btnHide, _btnSettings, _numberBulletText, _bulletUIRect, _shootingModeUIRect, _spriteHide,
                          _spriteShow, _shakeDetectionThresold, _accelerometerUpdateInterval, _lowPassFilterFactor,
                          _isHide, _isShake))
};

/// Selects one firing mode, and is ticked while that is the current one.
class GunBtnShotingType : public Component {
public:
    ::ShotingMode ShotingMode = ::ShotingMode::SINGLE;

    void CallBackEvent(int shottingMode);

private:
    void OnFirstFrame() override;
    void Choose();

    Handle<Button> _btnOnClick;
    Handle<SceneObject> _greenTick;
    bool _isActive = false;

    BOOST_DESCRIBE_CLASS(GunBtnShotingType, (Component), (ShotingMode), (), (_btnOnClick, _greenTick, _isActive))
};
