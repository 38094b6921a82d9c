#pragma once

#include <memory>
#include <string>

#include "Sdk/AdServerSdk.h"
#include "Services/Common/SurvivingManager.h"

/// Shows the ad server's app-open advertisement at the end of loading, and when the player returns to the game.
class AppOpenAdManager : public SurvivingManager<AppOpenAdManager> {
public:
    static inline bool ConfigResumeApp = true;
    /// Another advertisement took the player away, so the return shows no app-open advertisement.
    static inline bool ResumeFromAds = false;

    /// While it is set, no return shows an advertisement.
    bool isStart = true;

    bool IsAdAvailable() const { return ad != nullptr; }
    /// Tries three times in a row, unless an advertisement is loaded.
    void LoadAd();
    /// Runs `actionDone` exactly once: when the advertisement pays, closes or fails, or inside the call without one.
    void ShowAdIfAvailable(Action actionDone);

private:
    void OnKept() override;
    void OnPause(bool paused) override;

    void OnLoadResult(std::shared_ptr<ServedFullScreenAd> loaded, const std::string& error);
    void Subscribe();
    void OnPresented();
    void OnImpression();
    void OnPaid(const AdValue& value);
    void OnFinished();

    std::shared_ptr<ServedFullScreenAd> ad;
    bool isShowingAd = false;
    int tierIndex = 1;
    Action actionFullAds;

    BOOST_DESCRIBE_CLASS(AppOpenAdManager, (SurvivingManager<AppOpenAdManager>), (isStart), (),
                         (isShowingAd, tierIndex))
};
