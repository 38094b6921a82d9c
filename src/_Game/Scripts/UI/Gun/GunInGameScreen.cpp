/*
 * Turns touches and shakes into the game controller's actions, and moves the controls in and out
 * of view. The screen holds the current mode, while the mode buttons follow the ChoseGunMode
 * event, which is posted at each showing and at each new choice, so that their ticks match.
 */
#include "_Game/Scripts/UI/Gun/GunInGameScreen.h"

#include "Engine/Assets/References.h"
#include "Engine/Core/Time.h"
#include "Engine/Ports/Device.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/Observes/EventDispatcher.h"
#include "_Game/Scripts/UI/Core/ScreenActions.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Gun/GunGalleryScreen.h"

// The hiding button shows its state in its picture.
void GunInGameScreen::CheckNeeds() const {
    ToyScreen::CheckNeeds();
    RequireComponent<Image>(_btnHide->Owner(), "the object _btnHide");
}

void GunInGameScreen::OnInit(UIManager& uiManager) {
    ToyScreen::OnInit(uiManager);
    _btnSettings->Clicked.Add(this, ScreenActions::OpenSettings);
    _btnHide->Clicked.Add(this, &GunInGameScreen::ToggleHeadsUp);
}

void GunInGameScreen::OnShow() {
    ToyScreen::OnShow();
    EventDispatcherExtension::PostEvent(*this, EventID::ChoseGunMode, static_cast<int>(ShotingMode));
}

void GunInGameScreen::OnHide() {
    ToyScreen::OnHide();
    // The controls return at once, without a slide, so that the next showing starts with them in
    // place.
    _isHide = false;
    ArrangeHeadsUp([](const Component& widget, float x) { ScreenActions::PlaceAtX(widget.GetRect(), x); });
}

void GunInGameScreen::ShowGallery() {
    _uiManager->ShowScreen<GunGalleryScreen>();
}

void GunInGameScreen::Touch() {
    GameController::Touch_Action.Raise(static_cast<int>(ShotingMode));
}

// A finger that was down when the player left must not release whichever toy is played by then.
void GunInGameScreen::ReleaseTouch() {
    if (_isShowing) GameController::ReleaseTouch_Action.Raise();
}

void GunInGameScreen::OnFrame() {
    // The leading colons reach the enum, which the member of the same name would otherwise hide.
    if (!_isShowing || ShotingMode != ::ShotingMode::SHAKE) return;
    // One shake fires once, then nothing more until the interval has passed. The filter rests as
    // well during that time, because FeelsShake is not called.
    if (!_isShake && FeelsShake()) {
        _isShake = true;
        _timeCurrent = Time::Now();
        Touch();
    }
    if (_isShake && Time::HasPassed(_accelerometerUpdateInterval, _timeCurrent)) _isShake = false;
}

bool GunInGameScreen::FeelsShake() {
    const Vec3 acceleration = Device::Current().Acceleration();
    // The filtered value follows slow changes such as tilt, and what remains is the jolt. With a
    // factor of 0.25, a filtered 0 and a reading of 2 give 0.5, which leaves a jolt of 1.5. At a
    // factor of 1 no jolt would ever remain.
    _lowPassValue = glm::mix(_lowPassValue, acceleration, glm::clamp(_lowPassFilterFactor, 0.f, 1.f));
    const Vec3 jolt = acceleration - _lowPassValue;
    // Squared length is compared, without a root: a jolt of 1.5 counts as 2.25 against the
    // threshold.
    return glm::dot(jolt, jolt) >= _shakeDetectionThresold;
}

void GunInGameScreen::ToggleHeadsUp() {
    PlayClickSound();
    _isHide = !_isHide;
    ArrangeHeadsUp(SlideX);
}

void GunInGameScreen::ArrangeHeadsUp(void (*move)(const Component& widget, float x)) {
    constexpr float kOut = 240;
    // Negative positions lead out to the left and positive ones to the right: the bullet display
    // and back button move between 40 and -240, the mode panel between 0 and 240, and the settings
    // button between -40 and 240.
    move(*_bulletUIRect, _isHide ? -kOut : kMargin);
    move(*_shootingModeUIRect, _isHide ? kOut : 0);
    move(*_btnBack, _isHide ? -kOut : kMargin);
    move(*_btnSettings, _isHide ? kOut : -kMargin);
    _btnHide->GetImage()->SetSprite(_isHide ? _spriteHide : _spriteShow);
}

void GunBtnShotingType::OnFirstFrame() {
    EventDispatcherExtension::RegisterListener(*this, EventID::ChoseGunMode, &GunBtnShotingType::CallBackEvent);
    _btnOnClick->Clicked.Add(this, &GunBtnShotingType::Choose);
}

void GunBtnShotingType::CallBackEvent(int shottingMode) {
    // The button that posted the event hears it too, so the tick moves from the old choice to the
    // new without the buttons knowing each other.
    _isActive = shottingMode == static_cast<int>(ShotingMode);
    _greenTick->SetActive(_isActive);
}

void GunBtnShotingType::Choose() {
    if (_isActive) return;
    PlayClickSound();
    EventDispatcherExtension::PostEvent(*this, EventID::ChoseGunMode, static_cast<int>(ShotingMode));
    // The event only informs listeners; the screen's own field must change as well, since Touch
    // and OnFrame read it.
    UIManager::Instance()->GetScreen<GunInGameScreen>()->ShotingMode = ShotingMode;
}
