#pragma once

#include <memory>

#include "Services/Ads/AdServer/ItemNativeAds.h"
#include "Services/Ads/AdServer/NativeAdRequester.h"
#include "_Game/Scripts/Utility/MonoSingleton.h"

/// Keeps one native request in flight, gives each advertisement to one waiting slot and then asks for the next.
class NativeRequestController : public MonoSingleton<NativeRequestController>, public NativeAdRequester {
public:
    /// The turn gate: open from an advertisement's delivery until a slot takes it.
    bool canProcessNext = false;

    void RequestNativeAd();
    bool CanMoveNext() const { return canProcessNext; }
    /// Gives the slot the next advertisement that is delivered, whichever one is passed.
    void ProcessNative(Handle<ItemNativeAds> itemNativeAds, const std::shared_ptr<NativeAd>& nativeAd);
    void SetCanShowAOA(bool /*can*/) {}

private:
    void OnFirstFrame() override;

    void Request();
    Routine TakeNext(Handle<ItemNativeAds> slot);
    void Serve(const Handle<ItemNativeAds>& slot, std::shared_ptr<NativeAd> ad);
    void OnNativeLoaded() override { canProcessNext = true; }
    void OnNativeFailed(const std::string& error, double retrySeconds) override;

    BOOST_DESCRIBE_CLASS(NativeRequestController, (MonoSingleton<NativeRequestController>, NativeAdRequester),
                         (canProcessNext), (), ())
};
