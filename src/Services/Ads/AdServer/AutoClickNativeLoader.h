#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Services/Ads/AdServer/ItemNativeAds.h"
#include "Services/Ads/AdServer/NativeAdRequester.h"

/// Keeps asking for the banner slot's native advertisement while `native_on_off` is on. It binds the one that waits
/// when the slot first becomes fully visible, and drops the later ones.
class AutoClickNativeLoader : public Component, public NativeAdRequester {
public:
    /// Runs at the first load.
    static inline Action _nativeShowedAction;

    void RequestNativeAd();
    /// Asks again after `native_refresh_time`.
    void OnReloadNativeAds();
    void OnReloadNativeHandle() { RequestNativeAd(); }
    void SetCanShowAOA(bool can);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnQuit() override { _nativeShowedAction = nullptr; }

    void Request();
    void BindIfVisible();
    void OnNativeLoaded() override;
    void OnNativeFailed(const std::string& error, double retrySeconds) override;
    void OnNativeClicked() override;
    void OnNativeClosed() override { SetCanShowAOA(true); }

    Handle<CanvasGroup> canvasGroup;
    Handle<ItemNativeAds> itemNativeAds;
    bool isFirstLoad = true;

    BOOST_DESCRIBE_CLASS(AutoClickNativeLoader, (Component, NativeAdRequester), (), (),
                         (canvasGroup, itemNativeAds, isFirstLoad))
};
