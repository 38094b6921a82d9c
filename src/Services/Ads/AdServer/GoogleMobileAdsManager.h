#pragma once

#include <memory>
#include <string>

#include "Sdk/AdServerSdk.h"
#include "Services/Ads/AdSettings.h"
#include "Services/Common/SurvivingManager.h"

/// Starts the ad-server SDK, keeps one of its interstitials loaded and drives the collapsible banner. The mediated
/// banner stands in when that one fails to load or its expanded content is closed.
class GoogleMobileAdsManager : public SurvivingManager<GoogleMobileAdsManager> {
public:
    /// The collapsible banner's capping time has run out. It holds nothing back.
    bool doneAdsIntervalCollap = true;
    std::string BannerAdUnitId = AdSettings::Current().collapsibleUnit;
    /// No SDK start and no collapsible banner.
    bool isDebug = false;

    void LoadInterstitialAd();
    /// Runs the action exactly once: after the interstitial, or inside the call when none is ready.
    void ShowAdInter(Action action);
    void ShowAdInterAsAOA(Action action) { ShowAdInter(std::move(action)); }

    /// A view that exists is loaded again where it is.
    void LoadBannerAds(AdPosition adPosition);
    void CreateBannerView(AdPosition adPosition);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner(bool isShowNormalBanner);
    void SetAdsIntervalCollap();

private:
    void OnKept() override;
    Routine InitialAds();

    void OnInterstitialResult(std::shared_ptr<ServedFullScreenAd> ad, const std::string& error);
    void OnInterstitialClosed();
    void OnInterstitialShowFailed();
    void ReloadInterstitialAfter(double seconds);

    void AddBannerHandlers();
    void RemoveBannerHandlers();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& error);
    void OnBannerPaid(const AdValue& value);
    void OnExpandedContentClosed();
    void ShowNormalBanner();
    Routine WaitEndAdsIntervalCollap();

    AdPosition bannerPosition = AdPosition::Bottom;
    bool isBannerShowing = false;
    std::shared_ptr<ServedFullScreenAd> interstitialAd;
    std::unique_ptr<ServedBanner> bannerViewAd;
    Action actionFullAds;
    int interstitialRetryAttempt = 0;
    int bannerRetryAttempt = 0;

    BOOST_DESCRIBE_CLASS(GoogleMobileAdsManager, (SurvivingManager<GoogleMobileAdsManager>),
                         (doneAdsIntervalCollap, BannerAdUnitId, isDebug), (),
                         (isBannerShowing, interstitialRetryAttempt, bannerRetryAttempt))
};
