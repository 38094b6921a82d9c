/*
 * Checks how the game's managers treat ads from the ad server, with fakes that hold each load
 * request until the test answers it. A test launches the services, fills or refuses a request,
 * raises the ad's events and then looks at which actions ran and how many requests were made. The
 * mediation fake takes part too, because its banner and rectangle share the bottom of the screen
 * with the collapsible banner.
 */
#include "Services/Ads/AdServer/GoogleMobileAdsManager.h"
#include "Services/Ads/Mediation/CustomAdsManager.h"
#include "Services/ServicesTest.h"

using testing::ElementsAre;

class AdServerTest : public ServicesTest {
protected:
    // Answers the newest request, so there must be one. The request stays in the deque, whose size
    // therefore counts all loads asked for so far.
    static std::shared_ptr<FakeServedAd> Fill(const std::deque<AdServerSdk::LoadResult>& requests) {
        auto ad = std::make_shared<FakeServedAd>();
        requests.back()(ad, "");
        return ad;
    }

    // No frame runs between the two calls, so a test sees what the pause and the return do by
    // themselves.
    void LeaveAndReturn() {
        runtime->SetPaused(true);
        runtime->SetPaused(false);
    }

    /// What holds the bottom slot.
    std::string Slot() const {
        // The names are joined, so two formats showing together give a text such as
        // "bannerrectangle" and fail the comparison.
        return std::string(mediation->banner.isShown ? "banner" : "") +
               (mediation->mediumRectangle.isShown ? "rectangle" : "") + (server->banner ? "collapsible" : "");
    }
};

TEST_F(AdServerTest, TheAppOpenActionRunsOnceOnTheMainThreadAtTheFirstOutcome) {
    Launch();
    const auto ad = Fill(server->appOpens);
    AppOpenAdManager::instance->ShowAdIfAvailable(Step("load"));
    LeaveAndReturn();
    EXPECT_EQ(ad->shows, 1);

    // Raised off the main thread, the event must only queue the action; it runs with the next
    // frame.
    OnAnotherThread([&] { ad->Paid.Raise({5, "USD"}); });
    EXPECT_EQ(ran, "");
    RunFrames();
    EXPECT_EQ(ran, "load");
    OnAnotherThread([&] { ad->Closed.Raise(); });
    RunFrames();
    EXPECT_EQ(ran, "load");
    // Closing the ad asked for a new one. The assertion stops the test here if not, as the next
    // Fill would answer the old request again.
    ASSERT_EQ(server->appOpens.size(), 2);

    const auto broken = Fill(server->appOpens);
    AppOpenAdManager::instance->ShowAdIfAvailable(Step(" again"));
    broken->ShowFailed.Raise();
    RunFrames();
    EXPECT_EQ(ran, "load again");
}

TEST_F(AdServerTest, ThreeFailedAppOpenLoadsEndTheSeries) {
    Launch();
    // The call to at throws unless each failure has asked for the next load at once.
    for (int i = 0; i < 3; ++i) server->appOpens.at(i)(nullptr, "no fill");
    RunSeconds(5);
    EXPECT_EQ(server->appOpens.size(), 3);
    // With no ad and no load under way, the action must run immediately or the caller would wait
    // forever.
    AppOpenAdManager::instance->ShowAdIfAvailable(Step("load"));
    EXPECT_EQ(ran, "load");
}

TEST_F(AdServerTest, AReturnShowsTheAppOpenAdUnlessItIsOffOrAnotherAdTookThePlayerAway) {
    Launch(R"({"appOpenAds": 0})");
    const auto ad = Fill(server->appOpens);
    LeaveAndReturn();
    // With the switch on, only the rectangle shown and hidden just below still holds the ad back.
    Remote().appOpenAds = 1;
    Ads().ShowMRECsBottom(false);
    Ads().HideMRECs(false);
    LeaveAndReturn();
    EXPECT_EQ(ad->shows, 0);
    Ads().SetOnHideMRECCanShowAOA();
    LeaveAndReturn();
    EXPECT_EQ(ad->shows, 1);
}

TEST_F(AdServerTest, TheServedInterstitialRetriesAndRunsItsActionOnce) {
    Launch();
    RunSeconds(2);
    GoogleMobileAdsManager::instance->ShowAdInter(Step("a"));
    server->interstitials.at(0)(nullptr, "no fill");
    EXPECT_EQ(SecondsUntilNext([&] { return server->interstitials.size(); }), 2);
    const auto ad = Fill(server->interstitials);
    GoogleMobileAdsManager::instance->ShowAdInter(Step("b"));
    EXPECT_EQ(ran, "a");
    ad->ShowFailed.Raise();
    ad->Closed.Raise();
    EXPECT_EQ(ran, "ab");
    // ShowFailed and Closed both ended the same ad, yet they lead to one new load: first request,
    // retry, replacement.
    RunSeconds(0.6);
    EXPECT_EQ(server->interstitials.size(), 3);
}

TEST_F(AdServerTest, TheBottomSlotHoldsOneFormatAtATime) {
    Launch();
    CustomAdsManager& slot = *CustomAdsManager::Instance();
    slot.ShowBanner();
    EXPECT_EQ(Slot(), "banner");
    slot.ShowMRECsBottom();
    EXPECT_EQ(Slot(), "rectangle");
    slot.IsUsingCollap = true;
    slot.ShowBanner();
    EXPECT_EQ(Slot(), "collapsible");
    slot.ShowMRECsBottom();
    EXPECT_EQ(Slot(), "rectangle");
    slot.ShowBanner();
    server->banner->ExpandedContentClosed.Raise();
    EXPECT_EQ(Slot(), "banner");
    Remote().collap_on_off = 0;
    slot.ShowBanner();
    EXPECT_EQ(Slot(), "");
}

TEST_F(AdServerTest, AFailedCollapsibleFallsBackAndIsReloadedInPlaceOnlyOnRequest) {
    Launch(R"({"collap_key": "/1,2/3"})");
    GoogleMobileAdsManager::instance->LoadBannerAds(AdPosition::Top);
    server->banner->LoadFailed.Raise("no fill");
    EXPECT_TRUE(mediation->banner.isShown && mediation->banner.position == AdPosition::Top);
    // Leaves time for an unwanted automatic retry, which would add a third entry to the edges
    // checked below.
    RunSeconds(5);

    GoogleMobileAdsManager::instance->LoadBannerAds(AdPosition::Center);
    // Both edges are on one fake, so the banner was reloaded, not replaced. Center is requested as
    // "bottom".
    EXPECT_THAT(server->banner->edges, ElementsAre("top", "bottom"));
    server->banner->Loaded.Raise();
    EXPECT_EQ(Slot(), "collapsible");
    // The amount is in millionths: 3,500,000 is reported as 3.5.
    server->banner->Paid.Raise({3'500'000, "EUR"});
    EXPECT_THAT(TakeReports("analytics"),
                ElementsAre(R"(ad_impression {"ad_platform":"Adapter","ad_source":"Source","ad_unit_name":"/1,2/3",)"
                            R"("ad_format":"BANNER","value":3.5,"currency":"USD"})"));
}
