// Start-up, the gate and the interstitial.

#include "Services/Ads/Mediation/AdsManager.h"

#include <fmt/core.h>

#include "Engine/Core/Time.h"
#include "Engine/Ports/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Sdk/DeviceBridge.h"
#include "Services/Ads/AdServer/AppOpenAdManager.h"
#include "Services/Ads/BackOff.h"
#include "Services/Analytics/AdRevenue.h"
#include "Services/Analytics/AnalyticsManager.h"
#include "Services/Analytics/RemoteConfigControl.h"
#include "Services/Common/Callbacks.h"

namespace {

// Stored on the player's device: under another name the visits counted so far would be lost.
constexpr char kDoneKey[] = "done_ads";
constexpr char kInterstitialEvent[] = "inter_ad";

}  // namespace

void AdsManager::OnKept() {
    if (isDebug) return;
    // A stored "Rate" key counts as a visit at each start, so such a player passes IsDone from the
    // beginning.
    if (Preferences::Current().HasKey("Rate")) SetDone();
    StartRoutine(InitAds());
}

Routine AdsManager::InitAds() {
    co_await Seconds(1);
    // Added before Initialize, so that the event cannot fire unheard.
    Sdk().Initialized.Add(this, &AdsManager::OnSdkInitialized);
    Sdk().Initialize();
}

void AdsManager::OnSdkInitialized() {
    Log::Info("The mediation SDK is initialised");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeMRecAds();
    InitializeAppOpenAds();
}

bool AdsManager::CheckInternet() const {
    return Device::Current().Network() != Reachability::None;
}

void AdsManager::ReinitAdSdk() {
    if (CheckInternet() && !Sdk().IsInitialized()) Sdk().Initialize();
}

void AdsManager::TryInitAndRequestAd() {
    ReinitAdSdk();
    LoadRewardedAd();
    LoadInterstitial();
    InitializeBannerAds();
    InitializeAppOpenAds();
}

void AdsManager::SetDone() {
    Preferences& preferences = Preferences::Current();
    // The 1U makes the addition unsigned, so a count at the int maximum wraps instead of
    // overflowing, which would be undefined.
    preferences.SetInt(kDoneKey, static_cast<int>(preferences.GetInt(kDoneKey) + 1U));
    preferences.Save();
}

bool AdsManager::IsDone() const {
    return Preferences::Current().GetInt(kDoneKey) > 0;
}

// Waits are never cancelled: the gate opens when the earliest of them ends.
void AdsManager::SetAdsInterval() {
    doneAdsInterval = false;
    StartRoutine(WaitEndAdsInterval());
}

// With an interval of 30, calls at 0 s and 20 s open the gate at 30 s. The second wait still ends
// at 50 s and would open a gate closed again in between.
Routine AdsManager::WaitEndAdsInterval() {
    const int interval = RemoteConfigControl::instance->ads_interval_android;
    co_await RealSeconds(interval);
    doneAdsInterval = true;
}

void AdsManager::CheckResetAdsInterval() {
    // Clears the flag while testing it, so one shown interstitial leads to at most one reset here.
    if (!std::exchange(isAdsShowing, false)) return;
    Log::Info("Reset AdsShowing");
    SetAdsInterval();
}

void AdsManager::ShowMessage(const std::string& msg) {
    DeviceBridge::Current().ShowToast(msg);
}

void AdsManager::Schedule(Step step, double seconds) {
    CallAfter(Seconds(seconds), std::bind_front(step, this));
}

void AdsManager::LogAdEvent(const std::string& evName, const std::string& placement, const std::string& error) {
    if (AnalyticsManager::instance) AnalyticsManager::instance->LogAdsEvent(evName, placement, error);
}

void AdsManager::OnRevenuePaid(const AdImpression& impression) {
    AdRevenue::Report(Units().mediationPlatform, impression);
}

// Belongs to the SDK's start and must run once: a second run would add the handlers again, and
// each event would be logged and followed up twice.
void AdsManager::InitializeInterstitialAds() {
    MediatedFullScreen& format = Sdk().Interstitial();
    format.Loaded.Add(this, &AdsManager::OnInterstitialLoaded);
    format.LoadFailed.Add(this, &AdsManager::OnInterstitialLoadFailed);
    format.DisplayFailed.Add(this, &AdsManager::OnInterstitialDisplayFailed);
    format.Clicked.Add(this, [this] { LogInterstitialTwice("InterstitialAdClickEvent"); });
    format.Hidden.Add(this, &AdsManager::OnInterstitialHidden);
    format.RevenuePaid.Add(this, &AdsManager::OnRevenuePaid);
    Schedule(&AdsManager::LoadInterstitial, 6);
}

// Either runs the action here or parks it in actionFullAds for CompleteInterstitial. The action
// must not be empty, because CompleteInterstitial restarts the interval only when one is pending.
void AdsManager::ShowAdUnit(Action actionDone, const std::string& position, bool ignoreDoneAds, const Action& hasAd,
                            bool ignore_ads_interval) {
    if (isDebug) return actionDone();
    forceAdsPosition = position;
    if (!IsInterstitialDue(ignoreDoneAds, ignore_ads_interval)) return actionDone();
    AppOpenAdManager::ResumeFromAds = true;
    Log::Info("ad ready, show ad");
    // The gate shuts when the advertisement shows, but the interval is counted only from its end.
    // All this state is set before Show, so a callback raised inside Show finds it ready.
    doneAdsInterval = false;
    actionFullAds = std::move(actionDone);
    isAdsShowing = true;
    if (hasAd) hasAd();
    Sdk().Interstitial().Show(Units().InterstitialAdUnitId, "");
}

// Each flag lifts only its own gate, and readiness is tested in every case. On a first visit,
// ignoreDoneAds alone still leaves the interval to pass.
bool AdsManager::IsInterstitialDue(bool ignoreDoneAds, bool ignoreInterval) const {
    if (!IsDone() && !ignoreDoneAds) return false;
    if (doneAdsInterval || ignoreInterval) return Sdk().Interstitial().IsReady(Units().InterstitialAdUnitId);
    Log::Info("miss time");
    return false;
}

// Calls itself again until the SDK is ready. These tries share their counter with failed loads:
// after three of them (2, 4 and 8 seconds), a failed load waits 16. The wait stops growing at 64,
// and a successful load resets the count.
void AdsManager::LoadInterstitial() {
    Log::Info("Load Full Ads");
    if (!Sdk().IsInitialized()) {
        Log::Info("Load Full Ads - the SDK is not ready");
        return Schedule(&AdsManager::LoadInterstitial, BackOff::AfterFailure(interstitialRetryAttempt));
    }
    Log::Info("Load Full Ads - the SDK is ready");
    const std::string& unit = Units().InterstitialAdUnitId;
    // Ends the chain of retries, since an advertisement already waits to be shown.
    if (Sdk().Interstitial().IsReady(unit)) return Log::Info("Load Full Ads - AdsIsReady - Not Load");
    Sdk().Interstitial().Load(unit);
    tracking_timeLoadAds = static_cast<int>(Time::Now());
}

void AdsManager::OnInterstitialLoaded() {
    interstitialRetryAttempt = 0;
    // Both times are cut to whole seconds, so the result can be off by nearly one: a load from
    // 10.9 to 12.1 counts as 2.
    const int seconds = static_cast<int>(Time::Now()) - tracking_timeLoadAds;
    LogAdEvent(kInterstitialEvent, "InterstitialAdLoadedEvent");
    LogAdEvent(kInterstitialEvent, fmt::format("InterstitialAdLoadedEvent_TimeLoad_{0}", seconds));
}

void AdsManager::OnInterstitialLoadFailed(const std::string&) {
    Schedule(&AdsManager::LoadInterstitial, BackOff::AfterFailure(interstitialRetryAttempt));
    LogAdEvent(kInterstitialEvent, "InterstitialAdLoadFailedEvent");
}

void AdsManager::OnInterstitialDisplayFailed(const std::string& error) {
    Log::Info("Interstitial failed to display with error code: " + error);
    // The game goes on at once; only the reload waits.
    CompleteInterstitial();
    Schedule(&AdsManager::LoadInterstitial, kReloadDelay);
    LogAdEvent(kInterstitialEvent, "InterstitialAdShowFailedEvent");
}

void AdsManager::OnInterstitialHidden() {
    CompleteInterstitial();
    AppOpenAdManager::ResumeFromAds = false;
    Schedule(&AdsManager::LoadInterstitial, kReloadDelay);
    LogInterstitialTwice("InterstitialAdClosedEvent");
}

// The common end of a closed and a failed interstitial. The interval starts here: one that closes
// 30 s after it appeared, with an interval of 60, holds the next back until 90 s, unless an older
// wait ends sooner.
void AdsManager::CompleteInterstitial() {
    if (!actionFullAds) return;
    RunPending(actionFullAds);
    SetAdsInterval();
}

// For the placement "shop", the closing event goes out as "InterstitialAdClosedEvent" and
// "InterstitialAdClosedEvent_shop". The placement is that of the latest ShowAdUnit call, even one
// that showed nothing.
void AdsManager::LogInterstitialTwice(const std::string& event) {
    LogAdEvent(kInterstitialEvent, event);
    LogAdEvent(kInterstitialEvent, event + "_" + forceAdsPosition);
}
