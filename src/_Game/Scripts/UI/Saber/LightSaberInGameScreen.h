#pragma once

#include "_Game/Scripts/UI/Core/ToyScreen.h"

/// Holds the light saber lit while a finger is down, and owns its sounds and its energy. The energy lives in the bar
/// alone, so every model shares it for the run.
class LightSaberInGameScreen : public ToyScreen {
public:
    LightSaberInGameScreen() : ToyScreen(MODEGAME::LIGHTSABER, "saber_play_click_back") {}

    void CheckNeeds() const override;
    void OnInit(UIManager& uiManager) override;
    void OnShow() override;
    void OnHide() override;

    /// The layout binds these two to its touch area.
    void Touch();
    void ReleaseTouch();
    void RefillEnergy();

    /// The buttons slide away, and are disabled, while the saber is held.
    void HideUI();
    void ShowUI();

private:
    void OnFrame() override;
    void ShowGallery() override;

    void LetGo();
    void ToggleUltimate();
    void SlideButtons(float inset);
    void EnableButtons(bool enabled);

    Handle<Button> _btnSettings;
    Handle<Button> _btnUltimate;
    Handle<Image> _energyBar;
    Handle<Sprite> _ultimateOnSprite;
    Handle<Sprite> _ultimateOffSprite;
    bool _isTouching = false;
    bool _isLocking = false;  ///< During a refill.
    bool _isUltimate = false;
    RoutineId _pendingHum{};
    RoutineId _pendingEnable{};

    BOOST_DESCRIBE_CLASS(LightSaberInGameScreen, (ToyScreen), (Touch, ReleaseTouch), (),
                         (_btnSettings, _btnUltimate, _energyBar, _ultimateOnSprite, _ultimateOffSprite, _isTouching,
                          _isLocking, _isUltimate))
};
