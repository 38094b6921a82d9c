/*
 * Runs the native ad slots and the native banner against a fake ad server that keeps a list of
 * listeners for each ad unit, one for each request. A test answers or fails the latest request on
 * another thread, runs frames, then looks at the widgets. Rows and the banner ask through one
 * unit, strips through another. The tests hold ads only by weak pointers, so an expired one shows
 * that the services have let go of it.
 */
#include <limits>

#include "Services/Ads/AdServer/NativeBanner.h"
#include "Services/ServicesTest.h"

using testing::ElementsAre;
using testing::SizeIs;

class NativeAdsTest : public ServicesTest {
protected:
    using Requests = std::deque<NativeAdListener>;

    Requests& RowRequests() { return server->natives[AdSettings::Current().galleryNativeUnit]; }
    Requests& QueueRequests() { return server->natives[AdSettings::Current().queueNativeUnit]; }

    /// Answers the latest request from another thread.
    std::weak_ptr<FakeNativeAd> Deliver(Requests& requests, const std::string& headline) {
        // This strong reference ends on return, so the weak pointer expires unless the services
        // have kept the ad.
        const auto ad = std::make_shared<FakeNativeAd>();
        ad->assets.headline = headline;
        // The thread is joined before frames run, so the answer is complete by then and the
        // engine's thread can act on it.
        OnAnotherThread([&] { requests.back().loaded(ad); });
        RunFrames(4);
        return ad;
    }

    // Fails the latest request and gives the whole seconds until another joins the list. Without a
    // retry the count stops after 6000 frames and gives 100.
    int WaitAfterFailure(Requests& requests) {
        OnAnotherThread([&] { requests.back().failed("no fill"); });
        return SecondsUntilNext([&] { return requests.size(); });
    }

    ItemNativeAds& SpawnSlot(const std::string& name) {
        ItemNativeAds& slot = *SpawnWidget(R"({"template": "Ads/)" + name + R"("})").Get<ItemNativeAds>();
        RunFrames();
        return slot;
    }

    /// The banner's loader asks for the default of `native_key` at first, which is the rows' unit.
    void LaunchWithNativeBanner() {
        // The tests below rest on these numbers: a new request follows 3 seconds after an ad, and
        // the banner expands after 5.
        Launch(R"({"native_on_off": true, "native_time_capping": 5, "native_refresh_time": 3})");
    }

    float BannerHeight() const { return local->FindTarget("ad.body")->GetRect().SizeDelta().y; }
};

TEST_F(NativeAdsTest, ARowRetriesUntilItHasAnAdAndBindsItOnceItIsShown) {
    Launch();
    ItemNativeAds& card = SpawnSlot("NativeCard");
    // Each pass fails the request that the pass before it waited for. The wait doubles once, from
    // 4 to 8 seconds, and then stays.
    for (const int seconds : {4, 8, 8}) EXPECT_EQ(WaitAfterFailure(RowRequests()), seconds);
    // The ad arrives while the card is inactive, so it has to be held unbound until the card is
    // shown.
    card.Owner().SetActive(false);
    const auto ad = Deliver(RowRequests(), "Hello");
    EXPECT_FALSE(card.hasAd);

    card.Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(card.headline->GetText(), "Hello");
    EXPECT_FALSE(card.load->IsActive());
    using enum NativeAd::View;
    EXPECT_THAT(ad.lock()->views, ElementsAre(Image, Icon, AdChoices, Headline, CallToAction, Advertiser));

    // The amount is in millionths: 1500 is 0.0015 dollars. The report's long digits are the float
    // nearest to 0.0015, printed as a double.
    OnAnotherThread([&] { ad.lock()->Paid.Raise({1500, "USD"}); });
    RunFrames();
    EXPECT_THAT(TakeReports("analytics"),
                ElementsAre(R"(ad_impression {"ad_source":"LocalAdServer","ad_format":"native","currency":"USD",)"
                            R"("value":0.001500000013038516})"));
}

TEST_F(NativeAdsTest, AnAdForADestroyedRowIsFreed) {
    Launch();
    // The request is still open when the row goes, so its answer finds no row to bind to.
    SpawnSlot("NativeRow").Owner().Destroy();
    RunFrames();
    EXPECT_TRUE(Deliver(RowRequests(), "Late").expired());
}

TEST_F(NativeAdsTest, TheQueueServesSlotsInTurnAndOutlastsADroppedAdAndAFailedBinding) {
    Launch();
    ItemNativeAds& filled = SpawnSlot("NativeStrip");
    ItemNativeAds& broken = SpawnSlot("NativeStrip");
    ItemNativeAds& sound = SpawnSlot("NativeStrip");
    // With its load object hidden this slot passes for filled, so its turn uses up the first ad
    // and nothing keeps it. The next slot has no `cta`, so its binding throws.
    filled.load->SetActive(false);
    broken.cta = nullptr;

    EXPECT_TRUE(Deliver(QueueRequests(), "dropped").expired());
    Deliver(QueueRequests(), "failed");
    // Taking the exception is needed, because one left in the log fails the test at its end.
    EXPECT_THAT(log.TakeExceptions(), SizeIs(1));
    EXPECT_EQ(WaitAfterFailure(QueueRequests()), 2);
    EXPECT_FALSE(sound.hasAd);
    Deliver(QueueRequests(), "bound");
    EXPECT_EQ(sound.headline->GetText(), "bound");

    Deliver(QueueRequests(), "kept");
    // The five are "dropped", "failed", the one without fill, "bound" and "kept". No sixth is made
    // while an ad waits for a slot, and the latecomer gets that ad without a request.
    EXPECT_THAT(QueueRequests(), SizeIs(5));
    ItemNativeAds& latecomer = SpawnSlot("NativeStrip");
    RunFrames(2);
    EXPECT_EQ(latecomer.headline->GetText(), "kept");
}

TEST_F(NativeAdsTest, TheBannerBindsTheNewestAdOnceItHasTheSlotAndFreesLaterOnes) {
    LaunchWithNativeBanner();
    const auto first = Deliver(RowRequests(), "first");
    EXPECT_EQ(SecondsUntilNext([&] { return RowRequests().size(); }), 3);
    Deliver(RowRequests(), "second");
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(local->FindTarget("ad.body"));

    Ads().ShowBanner(AdPosition::Bottom);
    // Four seconds pass the refresh time of 3, so a third request is open. Its ad is freed because
    // "second" is already bound.
    RunSeconds(4);
    EXPECT_TRUE(Deliver(RowRequests(), "third").expired());
    EXPECT_EQ(local->FindTarget("ad.body")->Get<ItemNativeAds>()->headline->GetText(), "second");
    EXPECT_FALSE(mediation->banner.isShown);

    Remote().native_on_off = false;
    // Ten seconds would hold three refreshes, but with the switch off the count stays at 3.
    RunSeconds(10);
    EXPECT_THAT(RowRequests(), SizeIs(3));
}

TEST_F(NativeAdsTest, TheBannerExpandsShrinksAtAClickAndTakesTapsOnlyWhereItIsDrawn) {
    LaunchWithNativeBanner();
    Deliver(RowRequests(), "Hello");
    Ads().ShowBanner(AdPosition::Bottom);
    // The two runs stop at 4.9 and 5.1 seconds, on either side of the 5 at which the banner
    // expands. Until then it is 160 high, so a point at 170 lies just above it.
    RunSeconds(4.9);
    EXPECT_EQ(BannerHeight(), 160);
    EXPECT_FALSE(PointerRouter::Current().HitTest({540, 170}));
    RunSeconds(0.2);
    EXPECT_EQ(BannerHeight(), 1920);
    // The collider has to grow with the rectangle: its centre is half of 1920.
    EXPECT_EQ(local->FindTarget("ad.body")->Get<BoxCollider>()->Center(), Vec3(0, 960, 0));

    AppOpenAdManager::ResumeFromAds = true;
    // The bound ad belongs to the first request. Refreshes have added others since, so the latest
    // would be the wrong one. After the click the 5 seconds start again, which leaves the banner
    // small at 4.9.
    OnAnotherThread(RowRequests().front().clicked);
    RunSeconds(4.9);
    EXPECT_EQ(BannerHeight(), 160);
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);

    Remote().native_size = std::numeric_limits<int>::max();
    RunSeconds(0.3);
    EXPECT_TRUE(PointerRouter::Current().HitTest({20, 1900}));
    EXPECT_NE(ColorAt(runtime->Capture(), {20, 1900}), 0);
}

TEST_F(NativeAdsTest, HidingHidesTheBannerThatShowsWhateverTheSwitchSaysNow) {
    LaunchWithNativeBanner();
    Deliver(RowRequests(), "Hello");
    Ads().ShowBanner(AdPosition::Bottom);
    RunFrames();
    ASSERT_TRUE(local->FindTarget("ad.body"));
    // The switch changes while a banner shows, so hiding must go by what is on the screen. The
    // second half does the same with the mediation banner.
    Remote().native_on_off = false;
    Ads().HideBanner();
    EXPECT_FALSE(local->FindTarget("ad.body"));

    Ads().ShowBanner(AdPosition::Bottom);
    ASSERT_TRUE(mediation->banner.isShown);
    Remote().native_on_off = true;
    Ads().HideBanner();
    EXPECT_FALSE(mediation->banner.isShown);
}

TEST_F(NativeAdsTest, EveryShippedSlotFillsFromTheLocalServerPaysOnceSeenAndLetsItsListScroll) {
    for (const std::string name : {"NativeRow", "NativeTile", "NativeCard", "NativeStrip"}) {
        SCOPED_TRACE(name);
        // Each pass launches afresh, which also empties the reports, so the counts below start at
        // zero.
        StartLocalServices();
        Spawn(R"({"template": "Services/Services", "GDPRManager": null, "AdsManager": {"isDebug": true}})");
        SceneObject& list = SpawnWidget(R"({"rect": {"anchor": "fill"}, "CanvasGroup": {"blocksPointers": false},
            "ScrollView": {"content": "Items"}, "children": {"Items": {"rect": {"size": [1080, 4000]},
            "children": {"Slot": {"template": "Ads/)" +
                                        name + R"("}}}}})");
        // While the group lets pointers through, the ad does not count as seen and pays nothing.
        // Blocking them brings exactly one impression.
        RunSeconds(2);
        EXPECT_THAT(TakeReports("analytics"), SizeIs(0));
        list.Get<CanvasGroup>()->SetBlocksPointers(true);
        RunSeconds(2);
        EXPECT_THAT(TakeReports("analytics"), SizeIs(1));

        Tap({540, 960});
        // The drag starts on the ad and goes up 240 pixels. The list must follow by more than 200,
        // and only the tap before it may open a link.
        Press({540, 960});
        Move({540, 1200});
        Release({540, 1200});
        EXPECT_GT(list.FindChild("Items")->GetRect().AnchoredPosition().y, 200);
        EXPECT_THAT(TakeReports("url"), SizeIs(1));
    }
}
