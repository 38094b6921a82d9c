/*
 * Requests a gallery advertisement at the first frame and retries after each failure. A success
 * only sets nativeLoaded; the per-frame check then finds it and binds it.
 */
#include "Services/Ads/AdServer/NativeAdsLoadOnce.h"

#include "Engine/Core/Log.h"
#include "Services/Ads/AdSettings.h"

void NativeAdsLoadOnce::OnFirstFrame() {
    idNative = AdSettings::Current().galleryNativeUnit;
    RequestNativeAd();
}

void NativeAdsLoadOnce::RequestNativeAd() {
    Log::Error("===== Native Ad loaded. RequestNativeAd");
    LoadNativeAd();
}

Routine NativeAdsLoadOnce::RequestShortly() {
    co_await Seconds(0.1);
    RequestNativeAd();
}

void NativeAdsLoadOnce::BindPending(NativeBinding::MainImage mainImage) {
    if (!nativeLoaded) return;
    Log::Error("==================show nav 2");
    // Taking clears nativeLoaded, so later frames stop at the first test. If the slot is already
    // filled, the local pointer is the last owner here and the advertisement goes with it.
    const std::shared_ptr<NativeAd> ad = TakeNativeAd();
    if (!nativeAd->IsVacant()) return;
    Log::Error("==================show nav 3");
    nativeAd->Bind(ad, {mainImage, RevenueHandler()});
}

void NativeAdsLoadOnce::OnNativeFailed(const std::string&, double retrySeconds) {
    CallAfter(RealSeconds(retrySeconds), [this] { RequestNativeAd(); });
}

void NativeAdsLoadOnce::OnNativeClicked() {
    NativeAdRequester::OnNativeClicked();
    isOpenNativeAds = true;
}

void NativeAdsLoadOnce::OnNativeClosed() {
    isOpenNativeAds = false;
    timeOffset = 1;
}
