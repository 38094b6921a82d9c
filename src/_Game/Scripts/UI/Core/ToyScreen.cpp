/*
 * Showing the screen turns on the collapsible banner and the toy's background; hiding it clears
 * the banner flag and withdraws a standing refill offer. Going back waits for the interstitial,
 * then hides this screen, shows the gallery and destroys the toy's controller.
 */
#include "_Game/Scripts/UI/Core/ToyScreen.h"

#include "Engine/Tweens/Tweens.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Ads/Mediation/CustomAdsManager.h"
#include "Services/Analytics/AnalyticsManager.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/UI/Core/ScreenActions.h"

void ToyScreen::OnInit(UIManager& uiManager) {
    ScreenBase::OnInit(uiManager);
    _btnBack->Clicked.Add(this, &ToyScreen::GoBack);
    _btnHideUI->Clicked.Add(this, [this] { ScreenActions::ToggleActive(*_uiObj); });
}

void ToyScreen::OnShow() {
    ScreenBase::OnShow();
    CustomAdsManager::Instance()->IsUsingCollap = true;
    CustomAdsManager::Instance()->ShowBanner();
    GameController::Instance()->SetUpBackGround(_toy);
}

void ToyScreen::OnHide() {
    ScreenBase::OnHide();
    CustomAdsManager::Instance()->IsUsingCollap = false;
    // A finger that an advertisement released may have emptied the toy on the way out.
    ScreenActions::WithdrawRefill();
}

void ToyScreen::GoBack() {
    AdsManager::instance->SetDone();
    AfterInterstitial(_backPlacement, [this] {
        AnalyticsManager::instance->LogNextStepEvent("st6_back_home");
        PlayClickSound();
        // From here the screen no longer counts as showing, so a second callback, as from a double
        // tap on back, does nothing.
        OnHide();
        CustomAdsManager::Instance()->ShowMRECsBottom();
        ShowGallery();
        GameController::Instance()->DestroyGameController();
    });
}

void ToyScreen::SlideX(const Component& widget, float x) {
    // Kill is given the rectangle and no axis, so a sideways slide also ends a vertical one still
    // running on the same widget.
    Tweens::Kill(widget.GetRect());
    Tweens::AnchoredX(widget.GetRect(), x, kSlideSeconds);
}

void ToyScreen::SlideY(const Component& widget, float y) {
    Tweens::Kill(widget.GetRect());
    Tweens::AnchoredY(widget.GetRect(), y, kSlideSeconds);
}
