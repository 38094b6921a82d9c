#pragma once

#include "Engine/Tweens/Tween.h"
#include "_Game/Scripts/Gameplay/VapeController.h"
#include "_Game/Scripts/UI/Core/ToyScreen.h"
#include "_Game/Scripts/UI/Vape/ItemJuice.h"

/// Draws on the vape while a finger is down, and owns the lung meter, the zoom and the juice list. After a release it
/// is locked until the vape says that its puff or cough is over.
class VapeInGameScreen : public ToyScreen {
public:
    OptionalHandle<VapeController> Controller;
    OptionalHandle<ItemJuice> CurrentJuice;  ///< Without one, the vape keeps its own colours until a chip is picked.

    VapeInGameScreen() : ToyScreen(MODEGAME::VAPE, "vaping_click_back") {}

    void CheckNeeds() const override;
    void OnInit(UIManager& uiManager) override;
    void OnShow() override;
    void OnHide() override;
    void InitParameter(const VapeConfigData& vapeConfigData) { _vapeConfigData = vapeConfigData; }

    /// The layout binds these two to its touch area.
    void Touch();
    void ReleaseTouch();
    void ResetUI();
    /// Flashes the meter's border twice.
    void WarningCough();
    /// Gives the vape the selected juice. With none selected it keeps its own colours.
    void ChangeJuice() const;

private:
    void OnFrame() override;
    void ShowGallery() override;

    void SetBorderBlack(bool isBlack);
    void Puff();
    void Cough();
    Routine FlashBorder();
    Tween& RefillLungs();

    void ToggleJuiceList();
    void CloseJuiceList();
    void ToggleZoom();
    void SlideToZoom();

    float _defaultOrthorSize() const { return _vapeConfigData.OrthorgraphicSize; }
    float _zoomOrthorSize() const { return _vapeConfigData.ZoomOrthorSize; }

    Handle<Button> _btnSetting;
    Handle<Button> _btnZoom;
    Handle<Button> _btnJuice;
    Handle<Sprite> _zoomInSprite;
    Handle<Sprite> _zoomOutSprite;
    Handle<Sprite> _borderBlack;
    Handle<Sprite> _borderRed;
    Handle<Image> _lungFill;
    Handle<Image> _lungBorder;
    Handle<SceneObject> _tutorialObj;
    Handle<RectTransform> _scrollJuice;
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the designers' field keeps its established name.
    float _Interval = 0.2f;  ///< Between two blinks of the warning.
    double _warningTime = 0;
    bool _isBlack = false;
    bool _isTouching = false;
    bool _isLocking = false;
    bool _isSelectJuice = false;
    bool _isZoom = false;
    VapeConfigData _vapeConfigData;
    RoutineId _pendingCough{};
    RoutineId _borderFlash{};
    RoutineId _pendingZoom{};

    BOOST_DESCRIBE_CLASS(VapeInGameScreen, (ToyScreen), (Controller, CurrentJuice, Touch, ReleaseTouch), (),
                         (_btnSetting, _btnZoom, _btnJuice, _zoomInSprite, _zoomOutSprite, _borderBlack, _borderRed,
                          _lungFill, _lungBorder, _tutorialObj, _scrollJuice, _Interval, _isBlack, _isTouching,
                          _isLocking, _isSelectJuice, _isZoom, _vapeConfigData))
};
