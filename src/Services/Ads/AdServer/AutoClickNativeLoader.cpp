/*
 * Keeps a request loop going for native advertisements and, on each frame, tries to bind a loaded
 * one to its slot. `RequestNativeAd` posts `Request` to the main thread queue, and both outcomes
 * lead back to it: a load after `native_refresh_time`, a failure after the delay that comes with
 * it. The loop ends once it finds `native_on_off` off.
 */
#include "Services/Ads/AdServer/AutoClickNativeLoader.h"

#include "Services/Ads/AdServer/AppOpenAdManager.h"
#include "Services/Ads/AdServer/NativeBanner.h"
#include "Services/Analytics/RemoteConfigControl.h"
#include "Services/Common/Callbacks.h"

void AutoClickNativeLoader::OnFirstFrame() {
    idNative = AdSettings::Current().bannerNativeUnit;
    RequestNativeAd();
}

void AutoClickNativeLoader::OnFrame() {
    try {
        BindIfVisible();
    } catch (const std::exception& exception) {
        Log::Info(exception.what());
    }
}

void AutoClickNativeLoader::BindIfVisible() {
    // The slot must be fully opaque: at an alpha of 0.99, halfway through a fade, nothing is taken
    // yet.
    if (!nativeLoaded || !RemoteConfigControl::instance->native_on_off || canvasGroup->Alpha() != 1) return;
    // Taking comes before the vacancy test, so an advertisement that finds the slot occupied is
    // given up.
    const std::shared_ptr<NativeAd> ad = TakeNativeAd();
    if (itemNativeAds->IsVacant()) itemNativeAds->Bind(ad, {});
}

void AutoClickNativeLoader::RequestNativeAd() {
    if (!RemoteConfigControl::instance->native_on_off) return;
    MainThreadQueue::Post(Handler<>(this, &AutoClickNativeLoader::Request));
}

void AutoClickNativeLoader::Request() {
    const std::string& remoteUnit = RemoteConfigControl::instance->native_key;
    // The remote unit is looked up at each request, so one that arrives late counts from the next
    // request on. An empty one leaves the current unit in place.
    if (!remoteUnit.empty()) idNative = remoteUnit;
    LoadNativeAd();
}

void AutoClickNativeLoader::OnReloadNativeAds() {
    CallAfter(Seconds(RemoteConfigControl::instance->native_refresh_time), [this] { OnReloadNativeHandle(); });
}

void AutoClickNativeLoader::SetCanShowAOA(bool can) {
    AppOpenAdManager::ResumeFromAds = can;
}

void AutoClickNativeLoader::OnNativeLoaded() {
    // The flag is cleared before the action runs and even where none is set, so an action set
    // after the first load does not run for this loader.
    if (std::exchange(isFirstLoad, false) && _nativeShowedAction) _nativeShowedAction();
    OnReloadNativeAds();
}

void AutoClickNativeLoader::OnNativeFailed(const std::string&, double retrySeconds) {
    CallAfter(Seconds(retrySeconds), [this] { RequestNativeAd(); });
}

void AutoClickNativeLoader::OnNativeClicked() {
    NativeBanner::Instance()->OnNativeUnExpand();
    NativeBanner::Instance()->OnNativeExpandByIntervaltime();
    SetCanShowAOA(false);
}
