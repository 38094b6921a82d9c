#pragma once

#include <string>

#include "Engine/Assets/Resources.h"

/// The maker's advertising accounts and units.
struct AdSettings : Asset {
    static const AdSettings& Current() { return Resources::Current().Load<AdSettings>("AdSettings"); }

    std::string mediationPlatform;
    std::string mediationSdkKey;  ///< For the SDK's own configuration. The game never passes it.
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string MrecAdUnitId;
    std::string AOAAdUnitId;

    std::string adServerNetwork;
    std::string requestKeyword;
    std::string InterAdUnitId;
    std::string ID_TIER_1;              ///< The app-open unit.
    std::string collapsibleUnit;        ///< Until a fetch succeeds.
    std::string remoteCollapsibleUnit;  ///< The default of `collap_key`.
    std::string galleryNativeUnit;      ///< Also the default of `native_key`.
    std::string bannerNativeUnit;
    std::string queueNativeUnit;

    BOOST_DESCRIBE_CLASS(AdSettings, (Asset),
                         (mediationPlatform, mediationSdkKey, InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId,
                          MrecAdUnitId, AOAAdUnitId, adServerNetwork, requestKeyword, InterAdUnitId, ID_TIER_1,
                          collapsibleUnit, remoteCollapsibleUnit, galleryNativeUnit, bannerNativeUnit, queueNativeUnit),
                         (), ())
};
