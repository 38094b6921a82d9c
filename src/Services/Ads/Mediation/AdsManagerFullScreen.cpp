// The rewarded and the app-open format.

#include "Services/Ads/AdServer/AppOpenAdManager.h"
#include "Services/Ads/BackOff.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Analytics/RemoteConfigControl.h"
#include "Services/Common/Callbacks.h"

namespace {

constexpr char kRewardEvent[] = "reward_ad";

}  // namespace

// The listeners go in before the first load is scheduled, so that its outcome finds them in place.
// A display and the dismissal that follows both ask for a reload, so one showing can ask twice.
void AdsManager::InitializeRewardedAds() {
    MediatedFullScreen& format = Sdk().Rewarded();
    format.Loaded.Add(this, &AdsManager::OnRewardedLoaded);
    format.LoadFailed.Add(this, &AdsManager::OnRewardedLoadFailed);
    format.Displayed.Add(this, [this] { ReloadRewarded("RewardedVideoAdDisplayedEvent"); });
    format.DisplayFailed.Add(this, [this](const std::string&) { ReloadRewarded("RewardedVideoAdShowFailedEvent"); });
    format.Clicked.Add(this, [] { Log::Info("Rewarded ad clicked"); });
    format.Hidden.Add(this, &AdsManager::OnRewardedHidden);
    format.RevenuePaid.Add(this, &AdsManager::OnRevenuePaid);
    format.RewardReceived.Add(this, &AdsManager::OnRewardReceived);
    Schedule(&AdsManager::LoadRewardedAd, 8);
}

void AdsManager::LoadRewardedAd() {
    const std::string& unit = Units().RewardedAdUnitId;
    // A request that finds an ad ready does nothing, which absorbs the second reload of one
    // showing.
    if (Sdk().IsInitialized() && !Sdk().Rewarded().IsReady(unit)) Sdk().Rewarded().Load(unit);
}

// In debug the action runs at once without an ad. When no ad is ready it is dropped and only the
// messages appear. Otherwise it waits in actionRewarded for OnRewardReceived, and replaces one
// left by an ad that closed without a reward.
void AdsManager::ShowRewardVideo(Action actionDone, const std::string& position) {
    if (isDebug) return actionDone();
    // Ends the name of the reward event: "shop" gives "RewardedVideoAdRewardedEvent_shop".
    rewardAdsPosition = position;
    if (!Sdk().Rewarded().IsReady(Units().RewardedAdUnitId)) return ExplainMissingReward();
    AppOpenAdManager::ResumeFromAds = true;
    actionRewarded = std::move(actionDone);
    isAdsShowing = true;
    Sdk().Rewarded().Show(Units().RewardedAdUnitId, position);
}

void AdsManager::ExplainMissingReward() {
    ShowMessage("Ads not ready yet!");
    if (CheckInternet()) return LogAdEvent(kRewardEvent, "RewardedVideoAdNotReady_InternetReady");
    ShowMessage("No internet connection!");
    LogAdEvent(kRewardEvent, "RewardedVideoAdNotReady_InternetNotReady");
}

void AdsManager::OnRewardedLoaded() {
    // A success ends the run of failures, so the next one is counted from the start again.
    rewardedRetryAttempt = 0;
    LogAdEvent(kRewardEvent, "RewardedVideoAdLoadSuccessEvent");
}

void AdsManager::OnRewardedLoadFailed(const std::string&) {
    Schedule(&AdsManager::LoadRewardedAd, BackOff::AfterFailure(rewardedRetryAttempt));
    LogAdEvent(kRewardEvent, "RewardedVideoAdLoadFailedEvent");
}

void AdsManager::ReloadRewarded(const std::string& event) {
    Schedule(&AdsManager::LoadRewardedAd, kReloadDelay);
    LogAdEvent(kRewardEvent, event);
}

// The action stays, because its reward may still be on its way.
void AdsManager::OnRewardedHidden() {
    SetAdsInterval();
    AppOpenAdManager::ResumeFromAds = false;
    ReloadRewarded("RewardedVideoAdDismissedEvent");
}

// The action is taken now, so that a request made during the wait neither erases it nor is rewarded in its place.
void AdsManager::OnRewardReceived() {
    // Emptying the member also means that a second reward callback for the same ad starts nothing.
    // The events below are logged in either case.
    if (actionRewarded) StartRoutine(WaitRewarded(std::exchange(actionRewarded, nullptr)));
    SetAdsInterval();
    LogAdEvent(kRewardEvent, "RewardedVideoAdRewardedEvent");
    LogAdEvent(kRewardEvent, "RewardedVideoAdRewardedEvent_" + rewardAdsPosition);
}

Routine AdsManager::WaitRewarded(Action reward) {
    return WaitThen(RealSeconds(kRewardDelay), std::move(reward));
}

void AdsManager::InitializeAppOpenAds() {
    MediatedFullScreen& format = Sdk().AppOpen();
    // A failed load is tried again after a fixed wait, not through BackOff as the rewarded format
    // does.
    format.LoadFailed.Add(this, [this](const std::string&) { Schedule(&AdsManager::InitAOAAds, 5); });
    format.Hidden.Add(this, [this] {
        InitAOAAds();
        RunPending(aoaAction);
    });
    format.DisplayFailed.Add(this, [this](const std::string&) {
        RunPending(aoaAction);
        InitAOAAds();
    });
    format.RevenuePaid.Add(this, &AdsManager::OnRevenuePaid);
    // The action normally runs here, as soon as the ad is on the screen. RunPending empties
    // aoaAction, so the Hidden listener then finds nothing left and runs it only if this event
    // never came.
    format.Displayed.Add(this, [this] { RunPending(aoaAction); });
    Schedule(&AdsManager::InitAOAAds, 0.25);
}

void AdsManager::InitAOAAds() {
    Sdk().AppOpen().Load(Units().AOAAdUnitId);
}

// Unlike a reward, the action does not depend on an ad: it runs at once when the format is off, in
// debug or with no ad ready. Those paths call it unchecked, so it must not be empty.
void AdsManager::ShowAOA(Action action) {
    if (RemoteConfigControl::instance->appOpenAds == 0 || isDebug) return action();
    if (!Sdk().AppOpen().IsReady(Units().AOAAdUnitId)) {
        action();
        return InitAOAAds();
    }
    // Stored before Show, so that a callback raised during that call already finds it.
    aoaAction = std::move(action);
    Sdk().AppOpen().Show(Units().AOAAdUnitId, "");
}
