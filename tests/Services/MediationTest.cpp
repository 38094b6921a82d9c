/*
 * Checks when mediated ads may show, which actions run afterwards and how failed loads are
 * retried. A test marks an ad as ready, asks the ads manager to show it and raises the closing
 * events itself. Actions made by Step write their text into ran, so that one string tells which
 * ran, how often and in what order. Timing is measured by stepping seconds until a flag or load
 * counter changes.
 */
#include "Services/ServicesTest.h"

using testing::Contains;
using testing::ElementsAre;

class MediationTest : public ServicesTest {
protected:
    /// Asks for an interstitial while one is ready, and says whether it showed.
    bool ShowsInterstitial(Action done = [] {}) {
        mediation->interstitial.isReady = true;
        Ads().ShowAdUnit(std::move(done), "here");
        // The fake clears isReady in Show, so a flag still set means that the request was refused.
        return !mediation->interstitial.isReady;
    }

    void ShowRewarded(Action reward) {
        mediation->rewarded.isReady = true;
        Ads().ShowRewardVideo(std::move(reward), "card");
    }
};

TEST_F(MediationTest, TheGateNeedsAHomeVisitTheIntervalAndALoadedAd) {
    Launch(R"({"ads_interval_android": 5})");
    // A refused request still runs its action at once. The letters follow the order of running,
    // not of asking: a lacks the home visit, b an ad, c comes while d is on the screen, and d
    // waits for Hidden.
    EXPECT_FALSE(ShowsInterstitial(Step("a")));
    Ads().SetDone();
    mediation->interstitial.isReady = false;
    Ads().ShowAdUnit(Step("b"), "here");
    EXPECT_TRUE(ShowsInterstitial(Step("d")));
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds);
    EXPECT_FALSE(ShowsInterstitial(Step("c")));

    mediation->interstitial.Hidden.Raise();
    EXPECT_EQ(ran, "abcd");
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
    EXPECT_THAT(TakeReports("analytics"),
                Contains(R"(inter_ad {"placement":"InterstitialAdClosedEvent_here","error":""})"));
    // The interval of 5 seconds counts from the closing: refused after 4.9, allowed after 5.1.
    RunSeconds(4.9);
    EXPECT_FALSE(ShowsInterstitial());
    RunSeconds(0.2);
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(MediationTest, AnActionRunsOnceAndMayLeaveANewOnePending) {
    Launch();
    const auto showRegardless = [this](Action done) {
        mediation->interstitial.isReady = true;
        Ads().ShowAdUnit(std::move(done), "here", true, Step("+"), true);
    };
    // The first action opens a new ad while it runs. The pending action must be taken out before
    // it is called, or clearing it afterwards would lose "second".
    showRegardless([&] { showRegardless(Step("second")); });
    mediation->interstitial.DisplayFailed.Raise("broken");
    EXPECT_EQ(ran, "++");
    mediation->interstitial.Hidden.Raise();
    // Raised twice to show that a finished action is not kept for the next event.
    mediation->interstitial.Hidden.Raise();
    EXPECT_EQ(ran, "++second");
}

TEST_F(MediationTest, TheEarliestOfOverlappingWaitsOpensTheGate) {
    Launch(R"({"ads_interval_android": 5})");
    Ads().SetAdsInterval();
    RunSeconds(4);
    // The first wait ends at 5 seconds and this one, begun at 4, would end at 9. The gate opens 1
    // second from now, so a later wait does not prolong an earlier one.
    mediation->rewarded.Hidden.Raise();
    EXPECT_EQ(SecondsUntilNext([] { return Ads().doneAdsInterval; }), 1);
}

TEST_F(MediationTest, FailedLoadsBackOffToAMinuteUntilOneSucceeds) {
    Launch();
    // By now each format has made its first load, which the count of 1 below relies on.
    RunSeconds(9);
    const std::pair<MediatedFormat&, int&> formats[] = {{mediation->interstitial, mediation->interstitial.loads},
                                                        {mediation->rewarded, mediation->rewarded.loads},
                                                        {mediation->banner, mediation->banner.loads},
                                                        {mediation->mediumRectangle, mediation->mediumRectangle.loads}};
    for (const auto& format : formats) {
        const auto waitAfterFailure = [&] {
            format.first.LoadFailed.Raise("no fill");
            return SecondsUntilNext([&] { return format.second; });
        };
        EXPECT_EQ(format.second, 1);
        // The wait doubles with each failure in a row and stays at 64 seconds. A success resets
        // it, so the next failure waits 2 again.
        for (const int seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_EQ(waitAfterFailure(), seconds);
        format.first.Loaded.Raise();
        EXPECT_EQ(waitAfterFailure(), 2);
    }
}

TEST_F(MediationTest, OnlyAGrantedRewardRunsItsAction) {
    Launch(R"({"ads_interval_android": 0})");
    Ads().SetDone();
    ShowRewarded(Step("skipped"));
    mediation->rewarded.Hidden.Raise();
    RunSeconds(1);
    // The interstitial opens and closes after the skipped video to show that its closing does not
    // run the left-over reward action.
    ASSERT_TRUE(ShowsInterstitial());
    mediation->interstitial.Hidden.Raise();
    RunSeconds(1);
    EXPECT_EQ(ran, "");

    ShowRewarded(Step("late"));
    mediation->rewarded.Hidden.Raise();
    // The reward may arrive after the ad has closed and still counts.
    mediation->rewarded.RewardReceived.Raise();
    // Opened before the late action has run: the new request must neither replace that action nor
    // run without a reward of its own.
    ShowRewarded(Step("unearned"));
    // The granted action is delayed, so nothing has run after 0.15 seconds.
    RunSeconds(0.15);
    EXPECT_EQ(ran, "");
    RunSeconds(1);
    EXPECT_EQ(ran, "late");
}

TEST_F(MediationTest, AMissingRewardedAdIsExplained) {
    Launch();
    Ads().ShowRewardVideo(Step("reward"), "");
    host.SetNetwork(Reachability::None);
    Ads().ShowRewardVideo(Step("reward"), "");
    EXPECT_EQ(ran, "");
    EXPECT_THAT(TakeReports("toast"),
                ElementsAre("Ads not ready yet!", "Ads not ready yet!", "No internet connection!"));
    EXPECT_THAT(TakeReports("analytics"),
                ElementsAre(R"(reward_ad {"placement":"RewardedVideoAdNotReady_InternetReady","error":""})",
                            R"(reward_ad {"placement":"RewardedVideoAdNotReady_InternetNotReady","error":""})"));
}

TEST_F(MediationTest, TheMediatedAppOpenActionRunsOnce) {
    Launch();
    mediation->appOpen.isReady = true;
    Ads().ShowAOA(Step("a"));
    // Asking alone runs nothing; Displayed and Hidden together then run the action once.
    EXPECT_EQ(ran, "");
    mediation->appOpen.Displayed.Raise();
    mediation->appOpen.Hidden.Raise();
    EXPECT_EQ(ran, "a");
}

TEST_F(MediationTest, DebugModeRunsEveryActionAtOnceAndNeverStartsTheSdk) {
    // The second argument begins with a comma because it is joined to the JSON of the spawned
    // services.
    Launch("{}", R"(, "AdsManager": {"isDebug": true})");
    Ads().SetDone();
    // The ad is ready but stays unshown, and the action runs nevertheless.
    EXPECT_FALSE(ShowsInterstitial(Step("a")));
    Ads().ShowRewardVideo(Step("b"), "");
    EXPECT_EQ(ran, "ab");
    EXPECT_FALSE(mediation->isInitialized);
}

TEST_F(MediationTest, TheServicesSurviveASceneLoadAndASecondCopyWithdraws) {
    Launch();
    // A handle turns empty when its object is destroyed, so it can be tested after the scene is
    // replaced.
    const Handle<AdsManager> ads = AdsManager::instance;
    const Handle<RemoteConfigControl> remote = RemoteConfigControl::instance;
    World::Current().ReplaceScenes(std::make_unique<SceneObject>("Next", SceneObject::Kind::Scene));
    const Handle<SceneObject> copy = &Spawn(R"({"template": "Services/Services"})");
    RunFrames(2);
    EXPECT_FALSE(copy);
    // Testing the handle first matters, since two empty handles could compare equal.
    EXPECT_TRUE(ads && ads == AdsManager::instance);
    EXPECT_TRUE(remote && remote == RemoteConfigControl::instance);
}
