#pragma once

#include "Engine/UI/Button.h"
#include "_Game/Scripts/Configs/BackGroundConfig.h"
#include "_Game/Scripts/UI/Core/NativeAdScreen.h"

/// The hub: the player's picture, and the ways to the four galleries and the settings.
class HomeScreen : public NativeAdScreen {
public:
    void OnInit(UIManager& uiManager) override;
    void OnShow() override;
    void OnHide() override;

    /// Slides the title, the mode buttons and the advertisement in from wherever they are.
    void PlayAnimation();
    void SetUpCharacter(const BackgroundData& config);
    void AddHorizontalMove(RectTransform& rect, float timeDelay, float xPos) const;
    void ShowNative(bool isShow) override { _itemNative->SetActive(isShow); }

private:
    void WireButtons();
    void ShowSavedCharacter();
    /// Stops the sliding elements and puts them off the screen.
    void Park(float titleX, float othersX);

    template <class Gallery>
    void ChooseToy(const char* countEvent, const char* placement);
    void ChooseCharacter();

    Handle<Button> _btnGun;
    Handle<Button> _btnLightSaber;
    Handle<Button> _btnVape;
    Handle<Button> _btnCharacter;
    Handle<Button> _btnSettings;
    Handle<Button> _btnHideUI;
    Handle<RectTransform> _titleRect;
    Handle<Image> _charImg;
    float _timeMoving = 0;
    Handle<SceneObject> _uiObj;
    Handle<SceneObject> _itemNative;
    bool _isHide = false;

    BOOST_DESCRIBE_CLASS(HomeScreen, (NativeAdScreen), (), (),
                         (_btnGun, _btnLightSaber, _btnVape, _btnCharacter, _btnSettings, _btnHideUI, _titleRect,
                          _charImg, _timeMoving, _uiObj, _itemNative, _isHide))
};
