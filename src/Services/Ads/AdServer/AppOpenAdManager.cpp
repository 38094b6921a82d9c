/*
 * Holds at most one app-open advertisement in `ad` and takes it through a cycle: `LoadAd` requests
 * it, `OnLoadResult` stores it or asks again, `ShowAdIfAvailable` shows it, and `OnFinished` drops
 * it and requests the next. The caller's action waits in `actionFullAds` during a show, and while
 * it waits no second show can start. `ResumeFromAds` is static, and other advertisement classes
 * set it too.
 */
#include "Services/Ads/AdServer/AppOpenAdManager.h"

#include <fmt/core.h>

#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Analytics/RemoteConfigControl.h"
#include "Services/Common/Callbacks.h"

namespace {

constexpr int kTriesInARow = 3;

}  // namespace

void AppOpenAdManager::OnKept() {
    ResumeFromAds = false;
    LoadAd();
}

void AppOpenAdManager::OnPause(bool paused) {
    if (!paused && ConfigResumeApp && !ResumeFromAds && !isStart) ShowAdIfAvailable([] {});
}

void AppOpenAdManager::LoadAd() {
    if (ad) return;
    Log::Error("------------------------App open ad is loading...");
    AdServerSdk::Current().LoadAppOpen(AdSettings::Current().ID_TIER_1, {},
                                       WhileAlive(this, std::bind_front(&AppOpenAdManager::OnLoadResult, this)));
}

void AppOpenAdManager::OnLoadResult(std::shared_ptr<ServedFullScreenAd> loaded, const std::string& error) {
    if (loaded) {
        Log::Error("-======App open ad is loaded.");
        ad = std::move(loaded);
        actionFullAds = nullptr;
    } else {
        Log::Error(fmt::format("======Failed to load the ad. (reason: {0})", error));
        // The count starts at 1, so the first two failures raise it to 2 and 3 and ask again. The
        // third makes it 4, which ends the row and resets it for the next call of `LoadAd`.
        if (++tierIndex <= kTriesInARow) return LoadAd();
    }
    tierIndex = 1;
}

void AppOpenAdManager::ShowAdIfAvailable(Action actionDone) {
    if (AdsManager::instance->isDebug) return actionDone();
    if (RemoteConfigControl::instance->appOpenAds == 0) {
        // This is the flag of the remote configuration, not this class's own `isStart`.
        RemoteConfigControl::instance->isStart = false;
        return actionDone();
    }
    // An action is pending from the show call on, which is some frames before the advertisement is presented.
    if (!ad || isShowingAd || actionFullAds) return actionDone();
    // The handlers and the action are in place before the show, so that a failure it reports finds
    // both.
    Subscribe();
    actionFullAds = std::move(actionDone);
    ad->Show();
}

void AppOpenAdManager::Subscribe() {
    ad->Closed.Add(this, OnMainThread(this, &AppOpenAdManager::OnFinished));
    ad->ShowFailed.Add(this, OnMainThread(this, &AppOpenAdManager::OnFinished));
    ad->Opened.Add(this, OnMainThread(this, &AppOpenAdManager::OnPresented));
    ad->ImpressionRecorded.Add(this, OnMainThread(this, &AppOpenAdManager::OnImpression));
    ad->Paid.Add(this, OnMainThread(this, &AppOpenAdManager::OnPaid));
}

void AppOpenAdManager::OnPresented() {
    Log::Info("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdManager::OnImpression() {
    Log::Info("Recorded ad impression");
}

void AppOpenAdManager::OnPaid(const AdValue& value) {
    // `OnFinished` passes on the same action, which runs at whichever of the two events comes
    // first.
    RunPending(actionFullAds);
    Log::Info(fmt::format("Received paid event. (currency: {0}, value: {1}", value.currency, value.micros));
}

void AppOpenAdManager::OnFinished() {
    // `LoadAd` returns at once while `ad` is set, so it has to be cleared first. The waiting
    // action must also run before the new request, whose success empties `actionFullAds`.
    ad = nullptr;
    isShowingAd = false;
    RunPending(actionFullAds);
    LoadAd();
}
