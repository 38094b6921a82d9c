#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Engine/Assets/Resources.h"
#include "Sdk/AdServerSdk.h"
#include "Sdk/Local/Ads/AdCatalog.h"
#include "Sdk/Local/LocalPlatform.h"

/// A kind of advertisement that an SDK draws itself.
struct AdFormat {
    const char* name;  ///< As it is reported.
    const char* billedAs;
    const char* templatePath;
    Overlay::Layer layer;
    std::int64_t micros;  ///< What an impression pays.

    AdValue Value() const { return {micros, "USD"}; }
};

namespace AdFormats {

using enum Overlay::Layer;

inline constexpr AdFormat kInterstitial{"interstitial", "INTER", "Ads/Local/FullScreen", FullScreenAd, 8'000};
inline constexpr AdFormat kRewarded{"rewarded", "REWARDED", "Ads/Local/FullScreen", FullScreenAd, 15'000};
inline constexpr AdFormat kAppOpen{"app_open", "APPOPEN", "Ads/Local/FullScreen", FullScreenAd, 6'000};
inline constexpr AdFormat kBanner{"banner", "BANNER", "Ads/Local/Banner", Banner, 400};
inline constexpr AdFormat kMediumRectangle{"mrec", "MREC", "Ads/Local/MediumRectangle", Banner, 900};
inline constexpr AdFormat kCollapsible{"collapsible", "BANNER", "Ads/Local/Collapsed", Banner, 1'200};

}  // namespace AdFormats

/// Fills the requests of both advertising SDKs with the catalogue's products, in turn.
class AdSupply {
public:
    /// Gets the product, or null and the reason.
    using Answer = std::function<void(const AdProduct* product, const std::string& error)>;

    static constexpr char kNetwork[] = "House";

    explicit AdSupply(LocalPlatform& platform)
        : _platform(platform),
          _fills(platform.settings.GetBool("ads.fill", true)),
          _loadSeconds(platform.settings.GetNumber("ads.loadSeconds", 0)) {}

    LocalPlatform& Platform() const { return _platform; }
    static const AdCatalog& Catalog() { return Resources::Current().Load<AdCatalog>("AdCatalog"); }

    /// The routine of one request, for the asker to start.
    Routine Request(Answer answer) {
        co_await RealSeconds(_loadSeconds);
        const std::vector<AdProduct>& products = Catalog().products;
        if (!LocalPlatform::IsOnline()) {
            answer(nullptr, "No network");
        } else if (!_fills || products.empty()) {
            answer(nullptr, "No fill");
        } else {
            answer(&products[_served++ % products.size()], "");
        }
    }

private:
    LocalPlatform& _platform;
    bool _fills;
    double _loadSeconds;
    std::size_t _served = 0;
};
