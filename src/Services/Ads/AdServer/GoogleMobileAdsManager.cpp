/*
 * Runs an interstitial and a collapsible banner that shares its place with the mediated banner of
 * `AdsManager`. The interstitial is requested shortly after the start and again after failures,
 * and the action given to `ShowAdInter` waits in `actionFullAds` until the show closes or fails.
 * The banner view is created by the first load and reused by later ones. Once it has loaded, the
 * mediated banner is hidden; when it fails or its expanded content closes, the mediated one
 * returns and a wait of `collap_capping` seconds begins, at whose end `doneAdsIntervalCollap`
 * becomes true.
 */
#include "Services/Ads/AdServer/GoogleMobileAdsManager.h"

#include "Services/Ads/AdServer/AppOpenAdManager.h"
#include "Services/Ads/BackOff.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Analytics/AdRevenue.h"
#include "Services/Analytics/RemoteConfigControl.h"
#include "Services/Common/Callbacks.h"

namespace {

using Manager = GoogleMobileAdsManager;

bool IsCollapsibleOff() {
    return RemoteConfigControl::instance->collap_on_off == 0;
}

}  // namespace

void GoogleMobileAdsManager::OnKept() {
    if (!isDebug) StartRoutine(InitialAds());
}

Routine GoogleMobileAdsManager::InitialAds() {
    co_await Seconds(3);
    AdServerSdk::Current().Initialize([] {});
    LoadInterstitialAd();
}

void GoogleMobileAdsManager::LoadInterstitialAd() {
    // The old advertisement goes before the new one is asked for, so until the answer comes
    // `ShowAdInter` finds none and runs its action at once.
    interstitialAd = nullptr;
    const AdSettings& settings = AdSettings::Current();
    AdServerSdk::Current().LoadInterstitial(settings.InterAdUnitId, {.keywords = {settings.requestKeyword}},
                                            WhileAlive(this, std::bind_front(&Manager::OnInterstitialResult, this)));
}

void GoogleMobileAdsManager::OnInterstitialResult(std::shared_ptr<ServedFullScreenAd> ad, const std::string& error) {
    if (!ad) {
        Log::Error("interstitial ad failed to load an ad with error : " + error);
        return ReloadInterstitialAfter(BackOff::AfterFailure(interstitialRetryAttempt));
    }
    // A success starts the back-off over: the next failure counts as the first again.
    interstitialRetryAttempt = 0;
    interstitialAd = std::move(ad);
    // Each load brings a new object, so the handlers have to be added to every one.
    interstitialAd->Opened.Add(this, [] { AppOpenAdManager::ResumeFromAds = true; });
    interstitialAd->Closed.Add(this, &Manager::OnInterstitialClosed);
    interstitialAd->ShowFailed.Add(this, &Manager::OnInterstitialShowFailed);
}

void GoogleMobileAdsManager::ShowAdInter(Action action) {
    if (!interstitialAd || !interstitialAd->CanShow()) {
        Log::Error("Interstitial ad is not ready yet.");
        // The action still runs when nothing can be shown, so a caller may put its next step there
        // without checking first.
        return action();
    }
    // The flag is set before the show and not only at `Opened`, so that a return to the game
    // caused by the interstitial does not bring up an app-open advertisement as well.
    // `OnInterstitialClosed` clears it.
    AppOpenAdManager::ResumeFromAds = true;
    doneAdsIntervalCollap = false;
    actionFullAds = std::move(action);
    interstitialAd->Show();
}

void GoogleMobileAdsManager::OnInterstitialClosed() {
    RunPending(actionFullAds);
    AppOpenAdManager::ResumeFromAds = false;
}

void GoogleMobileAdsManager::OnInterstitialShowFailed() {
    // A failed show ends like a closed one, with the action run and the flag cleared. The
    // advertisement is then replaced after half a second.
    OnInterstitialClosed();
    ReloadInterstitialAfter(0.5);
}

void GoogleMobileAdsManager::ReloadInterstitialAfter(double seconds) {
    CallAfter(Seconds(seconds), [this] { LoadInterstitialAd(); });
}

void GoogleMobileAdsManager::LoadBannerAds(AdPosition adPosition) {
    if (IsCollapsibleOff() || isDebug) return;
    Log::Error("======LOAD BANNER");
    // A view that is kept still has its handlers from the last load. They are removed here because
    // `AddBannerHandlers` adds them again below, and each event would otherwise be handled twice.
    bannerViewAd ? RemoveBannerHandlers() : CreateBannerView(adPosition);
    Log::Info("Loading banner ad.");
    bannerViewAd->Load({.extras = {{"collapsible", adPosition == AdPosition::Top ? "top" : "bottom"}}});
    AddBannerHandlers();
    // This matters only for a view that `HideBanner` has hidden. A new one already counts as
    // showing, so the call does nothing for it.
    ShowBanner();
}

void GoogleMobileAdsManager::CreateBannerView(AdPosition adPosition) {
    if (IsCollapsibleOff() || isDebug) return;
    bannerViewAd = nullptr;
    bannerPosition = adPosition;
    bannerViewAd = AdServerSdk::Current().CreateAdaptiveBanner(BannerAdUnitId, adPosition);
    // The view counts as showing from its creation, without a call of `Show`.
    isBannerShowing = true;
}

void GoogleMobileAdsManager::ShowBanner() {
    if (IsCollapsibleOff() || isBannerShowing || !bannerViewAd) return;
    isBannerShowing = true;
    bannerViewAd->Show();
}

void GoogleMobileAdsManager::HideBanner() {
    // The flag is cleared even when there is no view, and a second call in a row does nothing.
    if (std::exchange(isBannerShowing, false) && bannerViewAd) bannerViewAd->Hide();
}

void GoogleMobileAdsManager::DestroyBanner(bool isShowNormalBanner) {
    if (IsCollapsibleOff() || !bannerViewAd) return;
    RemoveBannerHandlers();
    // `bannerPosition` outlives the view, so the mediated banner can take the same edge of the
    // screen.
    if (isShowNormalBanner) ShowNormalBanner();
    Log::Info("Destroying banner ad.");
    bannerViewAd = nullptr;
}

void GoogleMobileAdsManager::AddBannerHandlers() {
    bannerViewAd->Loaded.Add(this, &Manager::OnBannerLoaded);
    bannerViewAd->LoadFailed.Add(this, &Manager::OnBannerLoadFailed);
    bannerViewAd->Paid.Add(this, &Manager::OnBannerPaid);
    bannerViewAd->ExpandedContentClosed.Add(this, &Manager::OnExpandedContentClosed);
}

void GoogleMobileAdsManager::RemoveBannerHandlers() {
    bannerViewAd->Loaded.Remove(this, &Manager::OnBannerLoaded);
    bannerViewAd->LoadFailed.Remove(this, &Manager::OnBannerLoadFailed);
    bannerViewAd->Paid.Remove(this, &Manager::OnBannerPaid);
    bannerViewAd->ExpandedContentClosed.Remove(this, &Manager::OnExpandedContentClosed);
}

void GoogleMobileAdsManager::OnBannerLoaded() {
    bannerRetryAttempt = 0;
    // The mediated banner stays up until this point, so the place is not empty while the
    // collapsible one loads.
    AdsManager::instance->HideBanner();
}

// There is no retry: by then the slot may belong to another format.
void GoogleMobileAdsManager::OnBannerLoadFailed(const std::string& error) {
    // The failed view is not released: the next `LoadBannerAds` loads into it again.
    ShowNormalBanner();
    SetAdsIntervalCollap();
    Log::Error("================================Banner view failed to load an ad with error : " + error);
    ++bannerRetryAttempt;
}

void GoogleMobileAdsManager::OnBannerPaid(const AdValue& value) {
    Guarded([&] {
        const ServedBanner::Response response = bannerViewAd->GetResponse();
        // A micro is a millionth of the currency unit: 2,500 micros are 0.0025. The cast comes
        // before the division, as dividing whole numbers would give 0 here.
        const double revenue = static_cast<double>(value.micros) / 1'000'000;
        AdRevenue::Report(response.adapterClass, {response.source, BannerAdUnitId, "BANNER", revenue});
    });
}

void GoogleMobileAdsManager::OnExpandedContentClosed() {
    // The argument brings the mediated banner back before the view is released.
    DestroyBanner(true);
    SetAdsIntervalCollap();
}

void GoogleMobileAdsManager::ShowNormalBanner() {
    // Every position other than Top is treated as Bottom, the same choice that `LoadBannerAds`
    // makes for the collapsible edge.
    AdsManager::instance->ShowBanner(bannerPosition == AdPosition::Top ? AdPosition::Top : AdPosition::Bottom);
}

void GoogleMobileAdsManager::SetAdsIntervalCollap() {
    doneAdsIntervalCollap = false;
    StartRoutine(WaitEndAdsIntervalCollap());
}

Routine GoogleMobileAdsManager::WaitEndAdsIntervalCollap() {
    // The length is read once, before the wait, so a configuration that changes meanwhile counts
    // only from the next wait. With 30, the flag turns true 30 seconds later.
    const int capping = RemoteConfigControl::instance->collap_capping;
    co_await RealSeconds(capping);
    doneAdsIntervalCollap = true;
}
