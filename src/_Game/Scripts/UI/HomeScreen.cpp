/*
 * Keeps the title, the mode buttons and the native advertisement parked off screen while the hub
 * is hidden, and slides them in when it is shown. A tap on a toy or on the picture first goes
 * through an interstitial step, and its callback is what hides the hub and opens the chosen
 * gallery. The player's picture is looked up from the saved background id once, at initialisation.
 */
#include "_Game/Scripts/UI/HomeScreen.h"

#include <algorithm>

#include "Engine/Tweens/Tweens.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Ads/Mediation/CustomAdsManager.h"
#include "Services/Analytics/AnalyticsManager.h"
#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Data/UserData.h"
#include "_Game/Scripts/UI/BackgroundGalleryScreen.h"
#include "_Game/Scripts/UI/Core/ScreenActions.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Gun/GunGalleryScreen.h"
#include "_Game/Scripts/UI/Saber/LightSaberGalleryScreen.h"
#include "_Game/Scripts/UI/Vape/VapeGalleryScreen.h"

namespace {

// Tweens already on the rect are killed first, so that a slide started during an earlier one does
// not leave two of them pulling at the same x. The tween is returned so that the caller can add an
// easing.
Tween& Slide(RectTransform& rect, float x, float seconds, float delay) {
    Tweens::Kill(rect);
    return Tweens::AnchoredX(rect, x, seconds).SetDelay(delay);
}

}  // namespace

void HomeScreen::OnInit(UIManager& uiManager) {
    NativeAdScreen::OnInit(uiManager);
    Log::Error("Init");
    WireButtons();
    Park(1600, -2000);
    ShowSavedCharacter();
}

void HomeScreen::OnShow() {
    NativeAdScreen::OnShow();
    AdsManager::instance->SetDone();
    CustomAdsManager::Instance()->IsUsingCollap = false;
    CustomAdsManager::Instance()->ShowBanner();
    ShowNative(true);
    PlayAnimation();
}

void HomeScreen::OnHide() {
    NativeAdScreen::OnHide();
    ShowNative(false);
    // Parking again gives the next PlayAnimation a distance to cover.
    Park(1300, -1000);
}

// The title starts after 0.5 s and the rest together after 0.75 s. Their durations differ, so they
// land one after another: vape at 1.15 s, the advertisement at 1.25 s, the light saber at 1.35 s
// and the gun at 1.45 s.
void HomeScreen::PlayAnimation() {
    Slide(*_titleRect, 40, 0.5f, 0.5f).SetEase(Ease::OutBack);
    Slide(_btnVape->GetRect(), -60, 0.4f, 0.75f).SetEase(Ease::OutBack);
    Slide(_itemNative->GetRect(), 75, 0.5f, 0.75f).SetEase(Ease::OutBack);
    Slide(_btnLightSaber->GetRect(), 100, 0.6f, 0.75f).SetEase(Ease::OutBack);
    Slide(_btnGun->GetRect(), 220, 0.7f, 0.75f).SetEase(Ease::OutBack);
}

void HomeScreen::SetUpCharacter(const BackgroundData& config) {
    ScreenActions::ShowCharacter(*_charImg, config);
    _isHide = false;
}

void HomeScreen::AddHorizontalMove(RectTransform& rect, float timeDelay, float xPos) const {
    Slide(rect, xPos, _timeMoving, timeDelay);
}

void HomeScreen::WireButtons() {
    _btnGun->Clicked.Add(this, [this] { ChooseToy<GunGalleryScreen>("select_gun", "mode_gun_click"); });
    _btnLightSaber->Clicked.Add(
        this, [this] { ChooseToy<LightSaberGalleryScreen>("select_lightsaber", "mode_light_saber_click"); });
    _btnVape->Clicked.Add(this, [this] { ChooseToy<VapeGalleryScreen>("select_vape", "mode_vape_click"); });
    _btnCharacter->Clicked.Add(this, &HomeScreen::ChooseCharacter);
    _btnSettings->Clicked.Add(this, ScreenActions::OpenSettings);
    _btnHideUI->Clicked.Add(this, [this] { ScreenActions::ToggleActive(*_uiObj); });
}

// A saved picture that no longer exists gives way to the first.
void HomeScreen::ShowSavedCharacter() {
    const auto pictures = DataManager::Instance()->GetItems<BackGroundConfig>();
    const auto saved = std::ranges::find(pictures, UserData::Current().GetBackgroundId(), &BackgroundData::Id);
    // The check guards front(), which must not be called on an empty list. With no pictures at
    // all, the image is left as it was.
    if (!pictures.empty()) SetUpCharacter(saved != pictures.end() ? *saved : pictures.front());
}

void HomeScreen::Park(float titleX, float othersX) {
    using ScreenActions::PlaceAtX;
    PlaceAtX(*_titleRect, titleX);
    PlaceAtX(_itemNative->GetRect(), othersX);
    for (const Handle<Button>& button : {_btnGun, _btnLightSaber, _btnVape}) PlaceAtX(button->GetRect(), othersX);
}

// Both events are logged at the tap, before the interstitial step, so they count choices rather
// than galleries opened. The template is defined in this source file, so its instantiations have
// to come from here.
template <class Gallery>
void HomeScreen::ChooseToy(const char* countEvent, const char* placement) {
    AnalyticsManager::instance->LogNextStepEvent("st3_select_mode");
    AnalyticsManager::instance->LogCountSelectEvent(countEvent);
    AfterInterstitial(placement, [this] {
        PlayClickSound();
        OnHide();
        CustomAdsManager::Instance()->ShowMRECsBottom();
        _uiManager->ShowScreen<Gallery>();
    });
}

void HomeScreen::ChooseCharacter() {
    AfterInterstitial("model_click", [this] {
        PlayClickSound();
        OnHide();
        _uiManager->ShowScreen<BackgroundGalleryScreen>();
    });
}
