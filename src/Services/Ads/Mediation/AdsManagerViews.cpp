// The banner and the medium rectangle.

#include "Engine/Runtime/App.h"
#include "Services/Ads/AdServer/AppOpenAdManager.h"
#include "Services/Ads/AdServer/NativeBanner.h"
#include "Services/Ads/BackOff.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Analytics/RemoteConfigControl.h"

namespace {

constexpr char kBannerEvent[] = "banner_ad";

}  // namespace

// In debug neither the listeners nor the banner are set up. Otherwise the listeners come first, so
// that they are in place when the banner is created.
void AdsManager::InitializeBannerAds() {
    if (isDebug) return;
    Sdk().Banner().Loaded.Add(this, &AdsManager::OnBannerLoaded);
    Sdk().Banner().LoadFailed.Add(this, &AdsManager::OnBannerLoadFailed);
    Sdk().Banner().RevenuePaid.Add(this, &AdsManager::OnRevenuePaid);
    Schedule(&AdsManager::DelayInitBanner, 0.25);
}

// Has to name the same three handlers that InitializeBannerAds adds. They are methods and not
// lambdas, so that Remove can be given the same ones.
void AdsManager::RemoveListen() {
    Sdk().Banner().Loaded.Remove(this, &AdsManager::OnBannerLoaded);
    Sdk().Banner().LoadFailed.Remove(this, &AdsManager::OnBannerLoadFailed);
    Sdk().Banner().RevenuePaid.Remove(this, &AdsManager::OnRevenuePaid);
}

void AdsManager::CheckBanner() {
    // Removing first keeps a repeated call from adding the same listeners twice.
    RemoveListen();
    InitializeBannerAds();
}

// Serves both the first creation and each retry after a failed load, so the settings are applied
// again every time and the width follows the screen's current size.
void AdsManager::DelayInitBanner() {
    MediatedView& banner = Sdk().Banner();
    banner.Create(Units().BannerAdUnitId, AdPosition::Bottom);
    banner.SetExtra("adaptive_banner", "false");
    banner.SetBackground(kBlack);
    banner.SetWidth(Screen::GetSize().x);
}

void AdsManager::OnBannerLoaded() {
    bannerRetryAttempt = 0;
    Log::Info("Banner Loaded:" + Units().BannerAdUnitId);
    LogAdEvent(kBannerEvent, "banner_loaded");
}

void AdsManager::OnBannerLoadFailed(const std::string& error) {
    Schedule(&AdsManager::DelayInitBanner, BackOff::AfterFailure(bannerRetryAttempt));
    LogAdEvent(kBannerEvent, "banner_load_fail", error);
}

void AdsManager::ShowBanner(AdPosition bannerPosition) {
    // The remote switch picks the kind of banner. The position counts only for the mediated one.
    if (RemoteConfigControl::instance->native_on_off) {
        NativeBanner::Instance()->ShowNativeBanner();
        _shownBanner = BannerKind::Native;
        return;
    }
    // The switch may have been turned off while the native banner was up, so that one is taken
    // down before the mediated one appears.
    if (_shownBanner == BannerKind::Native) NativeBanner::Instance()->HideNativeBanner();
    Sdk().Banner().Move(bannerPosition);
    Sdk().Banner().Show();
    _shownBanner = BannerKind::Mediated;
}

// A fetch may have turned the switch since the banner was shown.
void AdsManager::HideBanner() {
    const bool isNative = RemoteConfigControl::instance->native_on_off;
    // Both the current switch and the remembered kind count. If the native banner was shown and a
    // fetch then turned the switch off, both conditions hold and both banners are hidden. With
    // nothing remembered, the switch alone decides.
    const BannerKind shown = std::exchange(_shownBanner, BannerKind::None);
    if (isNative || shown == BannerKind::Native) NativeBanner::Instance()->HideNativeBanner();
    if (!isNative || shown == BannerKind::Mediated) Sdk().Banner().Hide();
}

void AdsManager::ToggleBannerVisibility() {
    isBannerShowing ? Sdk().Banner().Hide() : Sdk().Banner().Show();
    isBannerShowing = !isBannerShowing;
}

void AdsManager::InitializeMRecAds() {
    MediatedView& format = Sdk().MediumRectangle();
    format.Loaded.Add(this, [this] {
        mrecsRetryAttempt = 0;
        isMRecLoaded = true;
    });
    format.LoadFailed.Add(this, [this](const std::string&) {
        // A retry creates the view again, which also sets isMRecLoaded back to false until a load
        // succeeds.
        Schedule(&AdsManager::DelayInitMrecs, BackOff::AfterFailure(mrecsRetryAttempt));
    });
    format.RevenuePaid.Add(this, &AdsManager::OnRevenuePaid);
    Log::Error("InitializeMRecAds");
    Schedule(&AdsManager::DelayInitMrecs, 0.15);
}

// Creating it again empties it until the new advertisement arrives.
void AdsManager::DelayInitMrecs() {
    isMRecLoaded = false;
    Sdk().MediumRectangle().Create(Units().MrecAdUnitId, AdPosition::Bottom);
}

// Does nothing while the rectangle is already up. The three callers move it afterwards, so asking
// for another place just shifts the one on the screen.
void AdsManager::ShowMRECsHandel() {
    if (isDebug || isMRecShowing) return;
    isMRecShowing = true;
    // HideMRECs leaves this set. SetOnHideMRECCanShowAOA is the call that clears it.
    AppOpenAdManager::ResumeFromAds = true;
    Sdk().MediumRectangle().Show();
}

void AdsManager::ShowMRECsBottom(bool isHideBanner) {
    ShowMRECsHandel();
    // CustomAdsManager passes false because it has already hidden the banner itself.
    if (isHideBanner) HideBanner();
    Sdk().MediumRectangle().Move(AdPosition::Bottom);
}

void AdsManager::ShowMRECsCenter() {
    ShowMRECsHandel();
    Sdk().MediumRectangle().Move(AdPosition::Center);
}

void AdsManager::ShowMRECsTop() {
    ShowMRECsHandel();
    Sdk().MediumRectangle().Move(AdPosition::Top);
}

void AdsManager::HideMRECs(bool isShowBanner) {
    // Tests and clears the flag in one step. When no rectangle is up the call ends here, so it
    // does not bring up a banner either.
    if (!std::exchange(isMRecShowing, false)) return;
    Sdk().MediumRectangle().Hide();
    if (isShowBanner) ShowBanner(AdPosition::Bottom);
}

void AdsManager::SetOnHideMRECCanShowAOA() {
    AppOpenAdManager::ResumeFromAds = false;
}
