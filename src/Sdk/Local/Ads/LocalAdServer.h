/*
 * Declares an ad server that fills its loads from an AdSupply it does not own, with both
 * full-screen kinds sharing one private loader.
 */
#pragma once

#include "Sdk/AdServerSdk.h"
#include "Sdk/Local/Ads/AdSupply.h"

/// The ad-server SDK, serving the house advertisements for every unit. It keeps to the main thread.
class LocalAdServer : public AdServerSdk, public LocalObject {
public:
    explicit LocalAdServer(AdSupply& supply) : _supply(supply) {}

    // Put off with Later, since the interface promises that nothing is reported inside a call.
    void Initialize(Action done) override { Later(std::move(done)); }
    void LoadInterstitial(const std::string& unit, const AdRequest& request, LoadResult result) override;
    void LoadAppOpen(const std::string& unit, const AdRequest& request, LoadResult result) override;
    void LoadNative(const std::string& unit, const AdRequest& request, NativeAdListener listener) override;
    std::unique_ptr<ServedBanner> CreateAdaptiveBanner(const std::string& unit, AdPosition position) override;

private:
    void LoadFullScreen(const AdFormat& format, LoadResult result);

    // Must outlive this object. Whoever else uses the same supply advances the same turn through
    // the products.
    AdSupply& _supply;
};
