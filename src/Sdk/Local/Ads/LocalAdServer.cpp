/*
 * Answers each load by starting a request on the shared supply and wrapping the product it yields
 * in a local advertisement. Units and request details are ignored, so every unit draws on the same
 * products. A banner is handed the supply itself instead of a product.
 */
#include "Sdk/Local/Ads/LocalAdServer.h"

#include "Sdk/Local/Ads/LocalNativeAd.h"
#include "Sdk/Local/Ads/LocalServedBanner.h"
#include "Sdk/Local/Ads/LocalServedFullScreen.h"

void LocalAdServer::LoadInterstitial(const std::string&, const AdRequest&, LoadResult result) {
    LoadFullScreen(AdFormats::kInterstitial, std::move(result));
}

void LocalAdServer::LoadAppOpen(const std::string&, const AdRequest&, LoadResult result) {
    LoadFullScreen(AdFormats::kAppOpen, std::move(result));
}

void LocalAdServer::LoadFullScreen(const AdFormat& format, LoadResult result) {
    // The format can be captured by reference because both callers pass constants that live as
    // long as the program. The result is copied, as the answer may come after this call has
    // returned.
    Start(_supply.Request([this, &format, result](const AdProduct* product, const std::string& error) {
        if (!product) return result(nullptr, error);
        result(std::make_shared<LocalServedFullScreen>(_supply.Platform(), format, *product), "");
    }));
}

void LocalAdServer::LoadNative(const std::string&, const AdRequest&, NativeAdListener listener) {
    Start(_supply.Request([listener](const AdProduct* product, const std::string& error) {
        // The advertisement gets the listener as well, for what happens after loading.
        product ? listener.loaded(std::make_shared<LocalNativeAd>(*product, listener)) : listener.failed(error);
    }));
}

std::unique_ptr<ServedBanner> LocalAdServer::CreateAdaptiveBanner(const std::string&, AdPosition position) {
    return std::make_unique<LocalServedBanner>(_supply, position);
}
