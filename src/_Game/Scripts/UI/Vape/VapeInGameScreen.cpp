/*
 * Turns a touch into one breath. Touch starts the draw, OnFrame drains the lung meter, and
 * ReleaseTouch, called by the finger or by an empty meter, picks Puff or Cough. Both raise
 * ReleaseTouch_Action, and the screen then stays locked until UICallBack_Action runs ResetUI. The
 * juice list and the zoom run beside this, and the ids of delayed routines are kept so that OnHide
 * can stop them.
 */
#include "_Game/Scripts/UI/Vape/VapeInGameScreen.h"

#include "Engine/Assets/References.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/ScrollView.h"
#include "Framework/AudioManager/Scripts/AudioManager.h"
#include "Framework/Scripts/Helper/UniTaskHelper.h"
#include "_Game/Scripts/Manager/CameraController.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/UI/Core/ScreenActions.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Vape/VapeGalleryScreen.h"

namespace {

constexpr float kCameraHeight = 1.5f;
// The meter runs from 1 to 0, so a full one lasts 1 / 0.5 = 2 seconds. RefillLungs fills it at the
// same rate.
constexpr float kBreathPerSecond = 0.5f;
// From a full meter, the border starts to blink after 1.6 seconds, and a release coughs after 1.8.
constexpr float kWarningLevel = 0.2f;
constexpr float kCoughLevel = 0.1f;
constexpr float kHeldBreathSeconds = 0.5f;
constexpr float kFlashSeconds = 0.15f;
constexpr float kZoomLift = 0.5f;
// Only the height differs, so the list folds up vertically.
const Vec2 kOpenJuiceList(236, 960);
const Vec2 kClosedJuiceList(236, 0);

}  // namespace

// The zoom button shows its state in its picture, and closing the juice list scrolls it back to the top.
void VapeInGameScreen::CheckNeeds() const {
    ToyScreen::CheckNeeds();
    RequireComponent<Image>(_btnZoom->Owner(), "the object _btnZoom");
    RequireComponent<ScrollView>(_scrollJuice->Owner(), "the object _scrollJuice");
}

void VapeInGameScreen::OnInit(UIManager& uiManager) {
    ToyScreen::OnInit(uiManager);
    _btnSetting->Clicked.Add(this, ScreenActions::OpenSettings);
    _btnZoom->Clicked.Add(this, &VapeInGameScreen::ToggleZoom);
    _btnJuice->Clicked.Add(this, &VapeInGameScreen::ToggleJuiceList);
}

void VapeInGameScreen::OnShow() {
    ToyScreen::OnShow();
    GameController::UICallBack_Action.Add(this, &VapeInGameScreen::ResetUI);
    CameraController::Instance()->SetCamPosY(kCameraHeight);
    // OnHide unhooks ResetUI, so a player who left during a puff returns with the lock still set.
    // This call clears it.
    ResetUI();
    SetBorderBlack(true);
}

// The player can leave in mid-draw or mid-zoom, and nothing of that may reach the next toy.
void VapeInGameScreen::OnHide() {
    GameController::UICallBack_Action.Remove(this, &VapeInGameScreen::ResetUI);
    // A cough that is still held back keeps its refill, since the meter keeps its value for the player's return.
    if (const RoutineId cough = std::exchange(_pendingCough, {}); cough != RoutineId{}) {
        StopRoutine(cough);
        RefillLungs();
    }
    for (const RoutineId pending : {_borderFlash, _pendingZoom}) StopRoutine(pending);
    _isTouching = false;
    Controller = nullptr;
    CameraController::Instance()->StopZoom();
    CameraController::Instance()->SetCamPosY(0);
    Framework::AudioManager::Instance()->StopAllSound();
    CloseJuiceList();
    ToyScreen::OnHide();
}

void VapeInGameScreen::ShowGallery() {
    _uiManager->ShowScreen<VapeGalleryScreen>();
}

// A locked vape would never answer the release, which would leave this screen locked for good.
void VapeInGameScreen::Touch() {
    // OnHide empties Controller, so a return to the screen that sets no new one takes the vape in
    // play.
    if (!Controller) Controller = VapeController::InPlay();
    if (_isLocking || Controller->IsLocked()) return;
    _isTouching = true;
    // The refill of an earlier breath may still run, after a quick return to this screen.
    Tweens::Kill(*_lungFill);
    _tutorialObj->SetActive(false);
    CloseJuiceList();
    GameController::TouchNoParameter_Action.Raise();
}

void VapeInGameScreen::OnFrame() {
    if (!_isTouching) return;
    _lungFill->SetFillAmount(_lungFill->FillAmount() - kBreathPerSecond * Time::Delta());
    // The first blink comes as soon as the level is low, provided the last one is older than
    // _Interval.
    if (_lungFill->FillAmount() < kWarningLevel && Time::Now() - _warningTime > _Interval) {
        _warningTime = Time::Now();
        SetBorderBlack(!_isBlack);
    }
    // An empty meter ends the breath without the finger, and always with a cough, since 0 is below
    // kCoughLevel.
    if (_lungFill->FillAmount() <= 0) ReleaseTouch();
}

void VapeInGameScreen::ReleaseTouch() {
    // After a release forced by the empty meter, the finger still lifts later. _isTouching is
    // false by then, so that second call does nothing.
    if (_isLocking || !_isTouching) return;
    _isLocking = true;
    _isTouching = false;
    Tweens::Kill(*_lungFill);
    // The blinking may have stopped on red.
    SetBorderBlack(true);
    // Drawing for 1.7 seconds from full leaves 0.15 and gives a puff; 1.9 seconds leaves 0.05 and
    // gives a cough.
    _lungFill->FillAmount() < kCoughLevel ? Cough() : Puff();
}

void VapeInGameScreen::Puff() {
    // Only the refill waits here; the vape hears of the release at once. In Cough both wait.
    RefillLungs().SetDelay(kHeldBreathSeconds);
    GameController::ReleaseTouch_Action.Raise();
}

void VapeInGameScreen::Cough() {
    Controller->SetUpCough();
    WarningCough();
    _pendingCough = CallAfter(RealSeconds(kHeldBreathSeconds), [this] {
        // Cleared first, so that a later OnHide finds no cough pending and does not start a second
        // refill.
        _pendingCough = {};
        RefillLungs();
        GameController::ReleaseTouch_Action.Raise();
    });
}

Tween& VapeInGameScreen::RefillLungs() {
    // The time follows from what is missing: at 0.15 the refill takes 0.85 / 0.5 = 1.7 seconds.
    return Tweens::FillAmount(*_lungFill, 1, (1 - _lungFill->FillAmount()) / kBreathPerSecond);
}

void VapeInGameScreen::ResetUI() {
    _isLocking = false;
    _tutorialObj->SetActive(true);
}

void VapeInGameScreen::WarningCough() {
    _borderFlash = StartTask(FlashBorder());
}

Routine VapeInGameScreen::FlashBorder() {
    SetBorderBlack(false);
    // Red, black, red, black: an odd number of changes is what leaves the border black at the end.
    for (int change = 0; change < 3; ++change) {
        co_await UniTaskHelper::Delay(kFlashSeconds, DestroyToken());
        SetBorderBlack(!_isBlack);
    }
}

void VapeInGameScreen::SetBorderBlack(bool isBlack) {
    _isBlack = isBlack;
    _lungBorder->SetSprite(isBlack ? _borderBlack : _borderRed);
}

void VapeInGameScreen::ChangeJuice() const {
    if (CurrentJuice) CurrentJuice->ChangeColorJuice();
}

void VapeInGameScreen::ToggleJuiceList() {
    PlayClickSound();
    if (_isSelectJuice) return CloseJuiceList();
    _isSelectJuice = true;
    Tweens::Kill(*_scrollJuice);
    Tweens::SizeDelta(*_scrollJuice, kOpenJuiceList, kSlideSeconds);
}

void VapeInGameScreen::CloseJuiceList() {
    // A closed list returns here, so Touch can call this on every press without starting a tween.
    if (!std::exchange(_isSelectJuice, false)) return;
    Tweens::Kill(*_scrollJuice);
    _scrollJuice->Get<ScrollView>()->SetVerticalPosition(1);
    Tweens::SizeDelta(*_scrollJuice, kClosedJuiceList, kSlideSeconds);
}

void VapeInGameScreen::ToggleZoom() {
    PlayClickSound();
    _isZoom = !_isZoom;
    _btnZoom->GetImage()->SetSprite(_isZoom ? _zoomOutSprite : _zoomInSprite);
    // A second press during the wait for the list would otherwise let the old slide run as well.
    StopRoutine(_pendingZoom);
    for (const Handle<Button>& button : {_btnBack, _btnSetting, _btnZoom}) Tweens::Kill(button->GetRect());
    Tweens::Kill(Controller->GetTransform());

    // Zooming in over an open list folds the list first and slides the buttons afterwards. The
    // juice button then stays disabled until the next toggle, so the list cannot be reopened
    // meanwhile.
    const bool waitsForList = _isZoom && _isSelectJuice;
    _btnBack->SetInteractable(!_isZoom);
    _btnSetting->SetInteractable(!_isZoom);
    _btnJuice->SetInteractable(!waitsForList);
    if (!waitsForList) return SlideToZoom();
    CloseJuiceList();
    _pendingZoom = CallAfter(RealSeconds(kSlideSeconds), [this] { SlideToZoom(); });
}

void VapeInGameScreen::SlideToZoom() {
    // The targets are read from _isZoom when the slide starts. The settings button mirrors the
    // other two, hence its negated inset.
    const float inset = _isZoom ? -160 : kMargin;
    const float depth = _isZoom ? -80 : -300;
    SlideX(*_btnJuice, inset);
    SlideX(*_btnBack, inset);
    SlideX(*_btnSetting, -inset);
    SlideY(*_btnZoom, depth);
    SlideY(_tutorialObj->GetRect(), depth);
    Tweens::LocalY(Controller->GetTransform(), _vapeConfigData.ylocalPos + (_isZoom ? kZoomLift : 0), kSlideSeconds);
    CameraController::Instance()->ZoomCamera(_isZoom ? _zoomOrthorSize() : _defaultOrthorSize());
}
