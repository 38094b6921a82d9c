/*
 * Carries one native request from the SDK to the derived loader. Every SDK callback goes through
 * OnMainThread, so the fields need no lock. A result lands in Receive or CountFailure, which
 * update the shared state before they call the virtual hook.
 */
#include "Services/Ads/AdServer/NativeAdRequester.h"

#include "Services/Ads/BackOff.h"
#include "Services/Analytics/AdRevenue.h"
#include "Services/Common/Callbacks.h"

void NativeAdRequester::LoadNativeAd() {
    AdServerSdk::Current().LoadNative(idNative, AdRequestBuild(),
                                      {.loaded = OnMainThread(this, &NativeAdRequester::Receive),
                                       .failed = OnMainThread(this, &NativeAdRequester::CountFailure),
                                       .clicked = OnMainThread(this, &NativeAdRequester::OnNativeClicked),
                                       .closed = OnMainThread(this, &NativeAdRequester::OnNativeClosed)});
}

std::shared_ptr<NativeAd> NativeAdRequester::TakeNativeAd() {
    nativeLoaded = false;
    // Empties adNative in the same step, so no advertisement is handed out twice. The result is
    // null when none waits.
    return std::exchange(adNative, nullptr);
}

Handler<const AdValue&> NativeAdRequester::RevenueHandler() {
    return OnMainThread(this, &NativeAdRequester::OnNativeAdImpression);
}

void NativeAdRequester::OnNativeAdImpression(const AdValue& adValue) {
    AdRevenue::ReportNative(adValue);
}

void NativeAdRequester::OnNativeClicked() {
    Log::Error("=====Ad Loader HandleNativeAdClicked");
}

void NativeAdRequester::Receive(std::shared_ptr<NativeAd> ad) {
    adNative = std::move(ad);
    nativeLoaded = true;
    temp = 0;
    OnNativeLoaded();
}

// After a success `temp` is 0, so failures wait 2, 4, 8 and then 8 seconds each time. Before the
// first success it starts at 1, which makes the first wait 4.
void NativeAdRequester::CountFailure(const std::string& error) {
    OnNativeFailed(error, BackOff::AfterFailure(temp, BackOff::kNativeAdDoublings));
}
