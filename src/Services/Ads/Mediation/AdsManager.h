#pragma once

#include <string>

#include "Sdk/MediationSdk.h"
#include "Services/Ads/AdSettings.h"
#include "Services/Ads/Mediation/Capping.h"
#include "Services/Common/SurvivingManager.h"

/// The service through which the game asks for mediated advertisements. The player never waits for one to load.
class AdsManager : public SurvivingManager<AdsManager> {
public:
    /// The interval since the last full-screen advertisement has run out.
    bool doneAdsInterval = true;
    Capping capping;
    /// Turns the whole mediated layer off.
    bool isDebug = false;

    /// Counts a visit to the home screen. Interstitials start after the first.
    void SetDone();
    bool IsDone() const;
    void SetAdsInterval();
    void CheckResetAdsInterval();
    bool CheckInternet() const;
    void ReinitAdSdk();
    void TryInitAndRequestAd();
    void ShowMessage(const std::string& msg);

    /// Runs `actionDone` exactly once: after an interstitial if one is due and ready, and otherwise inside the call.
    /// `hasAd` runs just before an interstitial shows.
    void ShowAdUnit(Action actionDone, const std::string& position, bool ignoreDoneAds = false,
                    const Action& hasAd = nullptr, bool ignore_ads_interval = false);
    void LoadInterstitial();

    /// Runs `actionDone` only if the player earns the reward.
    void ShowRewardVideo(Action actionDone, const std::string& position);
    void LoadRewardedAd();

    /// Runs `action` exactly once: when an app-open advertisement appears or fails, or inside the call without one.
    void ShowAOA(Action action);
    void InitAOAAds();

    /// Shows the native banner instead while `native_on_off` is on.
    void ShowBanner(AdPosition bannerPosition);
    void HideBanner();
    void ToggleBannerVisibility();
    void DelayInitBanner();
    void RemoveListen();
    void CheckBanner();

    void ShowMRECsBottom(bool isHideBanner);
    void ShowMRECsCenter();
    void ShowMRECsTop();
    void ShowMRECsHandel();
    void HideMRECs(bool isShowBanner);
    /// The medium rectangle is asked for and has an advertisement to draw.
    bool IsMRECOnScreen() const { return isMRecShowing && isMRecLoaded; }
    void SetOnHideMRECCanShowAOA();
    void DelayInitMrecs();

private:
    enum class BannerKind { None, Mediated, Native };
    using Step = void (AdsManager::*)();

    static constexpr double kReloadDelay = 0.5;
    static constexpr double kRewardDelay = 0.2;

    static MediationSdk& Sdk() { return MediationSdk::Current(); }
    static const AdSettings& Units() { return AdSettings::Current(); }

    void OnKept() override;
    Routine InitAds();
    void OnSdkInitialized();
    Routine WaitEndAdsInterval();
    void Schedule(Step step, double seconds);
    void LogAdEvent(const std::string& evName, const std::string& placement, const std::string& error = "");
    void OnRevenuePaid(const AdImpression& impression);

    void InitializeInterstitialAds();
    bool IsInterstitialDue(bool ignoreDoneAds, bool ignoreInterval) const;
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const std::string& error);
    void OnInterstitialDisplayFailed(const std::string& error);
    void OnInterstitialHidden();
    void CompleteInterstitial();
    /// Sends the event as it is, and again with the placement of the request.
    void LogInterstitialTwice(const std::string& event);

    void InitializeRewardedAds();
    void ExplainMissingReward();
    void OnRewardedLoaded();
    void OnRewardedLoadFailed(const std::string& error);
    void OnRewardedHidden();
    void OnRewardReceived();
    void ReloadRewarded(const std::string& event);
    Routine WaitRewarded(Action reward);

    void InitializeAppOpenAds();

    void InitializeBannerAds();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& error);
    void InitializeMRecAds();

    Action actionFullAds;
    Action actionRewarded;  ///< Until its reward is granted.
    Action aoaAction;
    std::string forceAdsPosition;
    std::string rewardAdsPosition;
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    bool isMRecLoaded = false;
    bool isAdsShowing = false;
    int interstitialRetryAttempt = 0;
    int bannerRetryAttempt = 0;
    int mrecsRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int tracking_timeLoadAds = 0;
    BannerKind _shownBanner = BannerKind::None;

    BOOST_DESCRIBE_CLASS(AdsManager, (SurvivingManager<AdsManager>), (doneAdsInterval, isDebug), (),
                         (forceAdsPosition, rewardAdsPosition, isBannerShowing, isMRecShowing, isAdsShowing,
                          interstitialRetryAttempt, bannerRetryAttempt, mrecsRetryAttempt, rewardedRetryAttempt,
                          tracking_timeLoadAds))
};
