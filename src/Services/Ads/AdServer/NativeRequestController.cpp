/*
 * Shares out native advertisements one at a time. A delivery opens the gate, a slot comes in
 * through ProcessNative, and TakeNext waits for an advertisement, serves it and requests the next.
 * With no slot waiting, the delivered advertisement stays and no further request goes out.
 */
#include "Services/Ads/AdServer/NativeRequestController.h"

#include "Engine/Routines/MainThreadQueue.h"
#include "Services/Ads/AdSettings.h"

void NativeRequestController::OnFirstFrame() {
    idNative = AdSettings::Current().queueNativeUnit;
    Log::Error("==cal");
    AdServerSdk::Current().Initialize([] {});
    RequestNativeAd();
}

void NativeRequestController::RequestNativeAd() {
    MainThreadQueue::Post(Handler<>(this, &NativeRequestController::Request));
}

void NativeRequestController::Request() {
    Log::Error("===== Native Ad loaded. RequestNativeAd");
    // Drops an advertisement that nobody took.
    adNative = nullptr;
    LoadNativeAd();
}

void NativeRequestController::OnNativeFailed(const std::string& error, double retrySeconds) {
    CallAfter(RealSeconds(retrySeconds), [this] { RequestNativeAd(); });
    Log::Error("==== NATIVE FAILED " + error);
}

void NativeRequestController::ProcessNative(Handle<ItemNativeAds> itemNativeAds, const std::shared_ptr<NativeAd>&) {
    StartRoutine(TakeNext(std::move(itemNativeAds)));
}

// Whatever becomes of this advertisement, the other slots are waiting for the next.
Routine NativeRequestController::TakeNext(Handle<ItemNativeAds> slot) {
    // No wait stands between this one and TakeNativeAd, so of several waiting slots the first to
    // resume clears nativeLoaded and the others wait for the next delivery.
    co_await Until([this] { return nativeLoaded; });
    canProcessNext = false;
    Log::Error("==================show nav 2");
    Log::Contain([&] { Serve(slot, TakeNativeAd()); });
    Log::Error("===== Native Ad Next Request");
    RequestNativeAd();
}

void NativeRequestController::Serve(const Handle<ItemNativeAds>& slot, std::shared_ptr<NativeAd> ad) {
    // The slot may have gone or been filled during the wait. The advertisement is then freed, and
    // TakeNext still asks for another.
    if (!ad || !slot || !slot->IsVacant()) return;
    slot->Bind(std::move(ad), {.mainImage = NativeBinding::MainImage::Optional,
                               .paid = RevenueHandler(),
                               .afterHeadline = [] { Log::Error("==================show nav 3"); }});
}
