#pragma once

#include <memory>
#include <string>

#include "Engine/Types/Describe.h"
#include "Sdk/AdServerSdk.h"

/// The part of a component that asks for native advertisements and holds the newest until it is taken. Its handlers
/// all run on the main thread.
class NativeAdRequester {
public:
    virtual ~NativeAdRequester() = default;

    /// An advertisement waits to be taken.
    bool nativeLoaded = false;

    static AdRequest AdRequestBuild() { return {}; }

protected:
    /// Asks for one advertisement of the unit `idNative`.
    void LoadNativeAd();
    /// Hands over the waiting advertisement, which is freed unless the caller binds it.
    std::shared_ptr<NativeAd> TakeNativeAd();
    /// A handler for an advertisement's paid event that reports the revenue.
    Handler<const AdValue&> RevenueHandler();
    void OnNativeAdImpression(const AdValue& adValue);

    virtual void OnNativeLoaded() {}
    virtual void OnNativeFailed(const std::string& error, double retrySeconds) = 0;
    virtual void OnNativeClicked();
    virtual void OnNativeClosed() {}

    std::shared_ptr<NativeAd> adNative;
    std::string idNative;
    float temp = 1;  ///< The back-off's count of failures.

private:
    void Receive(std::shared_ptr<NativeAd> ad);
    void CountFailure(const std::string& error);

    BOOST_DESCRIBE_CLASS(NativeAdRequester, (), (nativeLoaded), (idNative, temp), ())
};
