#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Services/Ads/AdServer/ItemNativeAds.h"
#include "Services/Ads/AdServer/NativeAdRequester.h"

/// Asks for a native advertisement until it gets one, and binds it into its slot for good.
class NativeAdsLoadOnce : public Component, public NativeAdRequester {
public:
    void RequestNativeAd();
    void SetCanvasGroup(Handle<CanvasGroup> cv) { canvasGroup = std::move(cv); }
    void SetCanShowAOA(bool /*can*/) {}

protected:
    /// Runs in every frame.
    virtual void CheckBinding() { BindPending(NativeBinding::MainImage::Unused); }
    void BindPending(NativeBinding::MainImage mainImage);

    Handle<ItemNativeAds> nativeAd;
    OptionalHandle<CanvasGroup> canvasGroup;
    float timeOffset = 0;
    bool isOpenNativeAds = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override { CheckBinding(); }

    Routine RequestShortly();
    void OnNativeFailed(const std::string& error, double retrySeconds) override;
    void OnNativeClicked() override;
    void OnNativeClosed() override;

    BOOST_DESCRIBE_CLASS(NativeAdsLoadOnce, (Component, NativeAdRequester), (),
                         (nativeAd, canvasGroup, timeOffset, isOpenNativeAds), ())
};

/// The same, for a slot that also shows the advertisement's main picture, and so must have one.
class NativeAdsLoadOnceCustom : public NativeAdsLoadOnce {
public:
    void CheckNeeds() const override {
        if (!nativeAd->bigImage) throw DataError("the reference nativeAd.bigImage is empty");
    }

protected:
    void CheckBinding() override { BindPending(NativeBinding::MainImage::Required); }

    BOOST_DESCRIBE_CLASS(NativeAdsLoadOnceCustom, (NativeAdsLoadOnce), (), (), ())
};
