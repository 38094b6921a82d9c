/*
 * Turns a held finger into a lit saber: a touch hides the buttons, starts the sounds and raises
 * the touch action, and each frame of holding drains the energy bar. Letting go undoes this,
 * whether the finger lifts, the bar runs out or the screen is hidden. An empty bar brings up the
 * refill offer, whose action fills the bar again while touches are locked out.
 */
#include "_Game/Scripts/UI/Saber/LightSaberInGameScreen.h"

#include "Engine/Assets/References.h"
#include "Engine/Core/Time.h"
#include "Engine/Tweens/Tweens.h"
#include "Framework/AudioManager/Scripts/AudioManager.h"
#include "_Game/Scripts/Gameplay/SaberController.h"
#include "_Game/Scripts/Manager/CameraController.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/UI/Core/ScreenActions.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Saber/LightSaberGalleryScreen.h"

using Framework::AudioManager;

namespace {

constexpr float kCameraHeight = 2;
constexpr float kHumDelay = 0.5f;
constexpr float kPlainDrainPerSecond = 0.10f;
// A full bar of 1 lasts 10 s at the plain rate and about 6.7 s at this one.
constexpr float kUltimateDrainPerSecond = 0.15f;
constexpr float kRefillSeconds = 1;

}  // namespace

// The ultimate button shows its state in its picture.
void LightSaberInGameScreen::CheckNeeds() const {
    ToyScreen::CheckNeeds();
    RequireComponent<Image>(_btnUltimate->Owner(), "the object _btnUltimate");
}

void LightSaberInGameScreen::OnInit(UIManager& uiManager) {
    ToyScreen::OnInit(uiManager);
    _btnSettings->Clicked.Add(this, ScreenActions::OpenSettings);
    _btnUltimate->Clicked.Add(this, &LightSaberInGameScreen::ToggleUltimate);
}

void LightSaberInGameScreen::OnShow() {
    ToyScreen::OnShow();
    GameController::Refill_Action.Add(this, &LightSaberInGameScreen::RefillEnergy);
    CameraController::Instance()->SetCamPosY(kCameraHeight);
}

void LightSaberInGameScreen::OnHide() {
    // LetGo is called directly because ReleaseTouch does nothing during a refill, and a hidden
    // screen must not leave the hum looping.
    LetGo();
    ToyScreen::OnHide();
    GameController::Refill_Action.Remove(this, &LightSaberInGameScreen::RefillEnergy);
    CameraController::Instance()->SetCamPosY(0);
}

void LightSaberInGameScreen::ShowGallery() {
    _uiManager->ShowScreen<LightSaberGalleryScreen>();
}

void LightSaberInGameScreen::Touch() {
    // A touch is refused during a refill, with an empty bar, or while one is already held, so each
    // press is matched by a single release.
    if (_isLocking || _energyBar->FillAmount() <= 0 || _isTouching) return;
    _isTouching = true;
    HideUI();
    AudioManager::Instance()->PlaySound(ESound::Lightsaber_Press);
    // The id is kept so that a release within the first half second cancels the loop before it
    // starts.
    _pendingHum = CallAfter(RealSeconds(kHumDelay), [] {
        AudioManager::Instance()->PlaySound(ESound::Lightsaber_Hold_Loop, 1, 0, /*isLoop=*/true);
    });
    GameController::Touch_Action.Raise(_isUltimate ? SaberController::kUltimateMode : SaberController::kPlainMode);
}

void LightSaberInGameScreen::ReleaseTouch() {
    if (!_isLocking) LetGo();
}

void LightSaberInGameScreen::LetGo() {
    // Clearing the flag here makes a second call harmless: the release sound and action come once
    // per touch.
    if (!std::exchange(_isTouching, false)) return;
    StopRoutine(_pendingHum);
    AudioManager::Instance()->StopSound(ESound::Lightsaber_Hold_Loop);
    AudioManager::Instance()->PlaySound(ESound::Lightsaber_Release);
    ShowUI();
    GameController::ReleaseTouch_Action.Raise();
}

void LightSaberInGameScreen::OnFrame() {
    if (!_isTouching) return;
    const float rate = _isUltimate ? kUltimateDrainPerSecond : kPlainDrainPerSecond;
    _energyBar->SetFillAmount(_energyBar->FillAmount() - rate * Time::Delta());
    if (_energyBar->FillAmount() > 0) return;
    // Releasing first stops the drain, so the offer is made once and not on every later frame.
    ReleaseTouch();
    ScreenActions::OfferRefill(MODEGAME::LIGHTSABER);
}

void LightSaberInGameScreen::RefillEnergy() {
    // The lock holds until the bar is full; otherwise a touch would drain it while the tween is
    // still raising it.
    _isLocking = true;
    Tweens::FillAmount(*_energyBar, 1, kRefillSeconds).OnComplete(this, [this] { _isLocking = false; });
}

void LightSaberInGameScreen::ToggleUltimate() {
    PlayClickSound();
    _isUltimate = !_isUltimate;
    _btnUltimate->GetImage()->SetSprite(_isUltimate ? _ultimateOnSprite : _ultimateOffSprite);
}

void LightSaberInGameScreen::HideUI() {
    // Cancels the enabling left over from a recent release, which would otherwise make the buttons
    // live again in the middle of this hold.
    StopRoutine(_pendingEnable);
    EnableButtons(false);
    SlideButtons(-200);
}

void LightSaberInGameScreen::ShowUI() {
    SlideButtons(kMargin);
    // The buttons take taps only once they are back in place.
    _pendingEnable = CallAfter(RealSeconds(kSlideSeconds), [this] { EnableButtons(true); });
}

void LightSaberInGameScreen::SlideButtons(float inset) {
    SlideX(*_btnBack, inset);
    // The settings button mirrors the others: an inset of -200 sends them to -200 and this one to
    // 200.
    SlideX(*_btnSettings, -inset);
    SlideX(*_btnUltimate, inset);
}

void LightSaberInGameScreen::EnableButtons(bool enabled) {
    for (const Handle<Button>& button : {_btnBack, _btnSettings, _btnUltimate}) button->SetInteractable(enabled);
}
