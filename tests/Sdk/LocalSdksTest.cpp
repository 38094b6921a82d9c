/*
 * Plays through the local ad, analytics, remote configuration and device SDKs by their public
 * interfaces and checks what a player and the game would notice. The fixture starts the local
 * services in its constructor, so a test can call Current() on an SDK at once. Watch makes events
 * append their names to one shared string, so its text gives both the set and the order of events.
 * Results arrive later than the calls that ask for them, so the tests step time between asking and
 * checking.
 */
#include "Engine/Input/PointerHandler.h"
#include "Sdk/AdServerSdk.h"
#include "Sdk/AnalyticsSdk.h"
#include "Sdk/DeviceBridge.h"
#include "Sdk/MediationSdk.h"
#include "Sdk/RemoteConfigSdk.h"
#include "Support/LocalServicesTest.h"

using testing::ElementsAre;

class LocalSdksTest : public LocalServicesTest {
protected:
    LocalSdksTest() { StartLocalServices(); }

    // Ignores the arguments of the event, so one template serves events of every signature. The
    // handler captures the fixture and is not removed here.
    template <class... Args>
    void Watch(Event<Args...>& event, const std::string& name) {
        // The trailing space separates the names, which is why expected strings such as "paid
        // closed " end with one.
        event.Add([this, name](Args...) { seen += name + " "; });
    }

    // Empties the string as it returns it, so the next check covers only what happened since.
    std::string TakeSeen() { return std::exchange(seen, ""); }

    // The second between the two calls lets the load finish; a format that is not loaded would
    // answer Show with DisplayFailed.
    void LoadAndShow(MediatedFullScreen& format) {
        format.Load("unit");
        RunSeconds(1);
        format.Show("unit", "");
    }

    // Tells that something takes the tap, not what takes it, so the tests choose points where only
    // one candidate can lie.
    static bool TakesTapAt(Vec2 point) { return PointerRouter::Current().HitTest(point) != nullptr; }

    std::string seen;
};

TEST_F(LocalSdksTest, AFullScreenAdBlocksTheGameFromTheCallOnAndOutlivesTheScene) {
    TouchArea& game = *SpawnWidget(R"({"rect": {"anchor": "fill"}, "TouchArea": {}})").Get<TouchArea>();
    MediatedFullScreen& format = MediationSdk::Current().Interstitial();
    Watch(game.Released, "released");
    Watch(game.Clicked, "game");
    Watch(format.Displayed, "displayed");
    Watch(format.RevenuePaid, "paid");
    Watch(format.Clicked, "clicked");
    Watch(format.Hidden, "hidden");
    Watch(format.DisplayFailed, "failed");

    // The finger stays down while the ad is opened. The game must get its release but no click,
    // hence "released " without "game ".
    Press({10, 10});
    LoadAndShow(format);
    EXPECT_EQ(TakeSeen(), "released ");
    // This tap lands on the ad's area, and "game " stays out of the next check, so the ad blocks
    // input before Displayed has been noted.
    Tap({10, 10});
    World::Current().ReplaceScenes(std::make_unique<SceneObject>("Next", SceneObject::Kind::Scene));
    TapTarget("ad.body");
    TapTarget("ad.close");
    // The ad was used up by the first showing. The failure is reported a frame later and not
    // inside Show, so the check before RunFrames does not contain it.
    format.Show("unit", "");
    EXPECT_EQ(TakeSeen(), "displayed paid clicked hidden ");
    RunFrames();
    EXPECT_EQ(TakeSeen(), "failed ");
    EXPECT_FALSE(TakesTapAt({10, 10}));
    EXPECT_THAT(TakeReports("ad"), ElementsAre("interstitial shown", "interstitial hidden"));
}

TEST_F(LocalSdksTest, ARewardTakesThreeSecondsOfWatching) {
    MediatedFullScreen& format = MediationSdk::Current().Rewarded();
    Watch(format.RewardReceived, "reward");
    LoadAndShow(format);
    RunSeconds(2.9);
    TapTarget("ad.close");

    // Watching starts again from zero: the 2.9 seconds of the closed ad do not count, nor do the
    // 10 paused ones. Only 2.9 + 0.1 seconds of this showing earn the reward.
    LoadAndShow(format);
    runtime->SetPaused(true);
    RunSeconds(10);
    runtime->SetPaused(false);
    RunSeconds(2.9);
    EXPECT_EQ(seen, "");
    RunSeconds(0.1);
    EXPECT_EQ(seen, "reward ");
}

TEST_F(LocalSdksTest, AViewShownBeforeItLoadsAppearsLaterAndTakesTapsOnlyWithinItself) {
    const std::pair<MediatedView&, Vec2> views[] = {{MediationSdk::Current().Banner(), {960, 150}},
                                                    {MediationSdk::Current().MediumRectangle(), {900, 750}}};
    for (const auto& [view, size] : views) {
        view.Show();
        view.Create("unit", AdPosition::Bottom);
        EXPECT_FALSE(local->FindTarget("ad.body"));
        RunSeconds(1);
        // The view is centred on x = 540 and y grows upwards, so this is its upper right corner:
        // (1020, 150) for the banner and (990, 750) for the rectangle. The checks probe two units
        // inside it, then two past each edge.
        const Vec2 corner(540 + size.x / 2, size.y);
        EXPECT_TRUE(TakesTapAt(corner - 2.f));
        EXPECT_FALSE(TakesTapAt(corner + Vec2(2, -2)) || TakesTapAt(corner + Vec2(-2, 2)));
        view.Move(AdPosition::Top);
        EXPECT_TRUE(TakesTapAt({540, 1918}));
        // Without this, the first view would still take taps while the second is being checked.
        view.Hide();
    }
    EXPECT_THAT(TakeReports("ad"), ElementsAre("banner shown", "banner hidden", "mrec shown", "mrec hidden"));
}

TEST_F(LocalSdksTest, TheCollapsibleBannerExpandsAndMayBeDestroyedInsideItsOwnEvent) {
    auto banner = AdServerSdk::Current().CreateAdaptiveBanner("unit", AdPosition::Bottom);
    Watch(banner->Paid, "paid");
    Watch(banner->ExpandedContentOpened, "opened");
    // Destroys the banner while its own event is being raised, so raising must survive the loss of
    // the event's owner.
    banner->ExpandedContentClosed.Add([&] { banner.reset(); });
    banner->Load({.extras = {{"collapsible", "bottom"}}});
    RunSeconds(1);
    // The collapsed banner ends below y = 170; once expanded, it reaches at least to 800.
    EXPECT_FALSE(TakesTapAt({540, 170}));
    TapTarget("ad.expand");
    EXPECT_TRUE(TakesTapAt({540, 800}));
    TapTarget("ad.close");
    EXPECT_FALSE(banner || TakesTapAt({540, 10}));
    EXPECT_EQ(seen, "paid opened ");
    EXPECT_THAT(TakeReports("ad"), ElementsAre("collapsible shown", "collapsible hidden"));
}

TEST_F(LocalSdksTest, AServedAdPaysWhileItShowsAndIsTheTopmostTarget) {
    std::shared_ptr<ServedFullScreenAd> ad;
    AdServerSdk::Current().LoadAppOpen("unit", {}, [&](auto loaded, const std::string&) { ad = loaded; });
    RunSeconds(1);
    Watch(ad->Paid, "paid");
    Watch(ad->Closed, "closed");
    ad->Show();
    MediationSdk::Current().Banner().Create("unit", AdPosition::Bottom);
    MediationSdk::Current().Banner().Show();
    RunSeconds(1);
    // Both ads have a body. A banner 150 high at the bottom has its centre near y = 75, so a
    // centre above 500 proves that the full-screen ad was found.
    EXPECT_GT(CenterOf(*local->FindTarget("ad.body")).y, 500);
    EXPECT_EQ(seen, "paid ");
    TapTarget("ad.close");
    EXPECT_EQ(seen, "paid closed ");
    EXPECT_FALSE(ad->CanShow());
}

TEST_F(LocalSdksTest, LoadsFailWithoutFillOrNetworkButNotOverDamagedSettings) {
    // Only a readable "fill": false or a missing network makes loads fail. Cut-off JSON, values of
    // the wrong type and a root that is no object leave loading as it is by default.
    const std::tuple<const char*, Reachability, const char*> cases[] = {
        {R"({"ads": {"fill": false}})", Reachability::Mobile, "failed failed failed "},
        {"{}", Reachability::None, "failed failed failed "},
        {R"({"ads": {"fill": fal)", Reachability::Mobile, "loaded loaded loaded "},
        {R"({"ads": {"fill": 0, "loadSeconds": "soon"}})", Reachability::Mobile, "loaded loaded loaded "},
        {R"({"ads": [false], "remoteConfig": {"values": 3}})", Reachability::Mobile, "loaded loaded loaded "},
        {"[]", Reachability::Mobile, "loaded loaded loaded "},
    };
    const auto note = [this](bool isLoaded) { seen += isLoaded ? "loaded " : "failed "; };
    for (const auto& [settings, network, outcome] : cases) {
        StartLocalServices(settings);
        host.SetNetwork(network);
        // The handlers are added anew in each round. Had a restart kept the earlier ones, the
        // mediated load would be noted more than once.
        Watch(MediationSdk::Current().Rewarded().Loaded, "loaded");
        Watch(MediationSdk::Current().Rewarded().LoadFailed, "failed");
        MediationSdk::Current().Rewarded().Load("unit");
        AdServerSdk::Current().LoadInterstitial("unit", {}, [&](auto ad, auto) { note(ad != nullptr); });
        AdServerSdk::Current().LoadNative("unit", {}, {[&](auto) { note(true); }, [&](auto) { note(false); }});
        // Even a failure must not be reported from within the load call.
        EXPECT_EQ(seen, "");
        RunSeconds(1);
        EXPECT_EQ(TakeSeen(), outcome) << settings;
    }
}

TEST_F(LocalSdksTest, FetchedValuesOverrideKeyByKeyAndCountOnceActivated) {
    StartLocalServices(R"({"remoteConfig": {"values": {"size": 4}}})");
    RemoteConfigSdk& sdk = RemoteConfigSdk::Current();
    sdk.SetDefaults({{"size", 1}, {"native_on_off", true}});
    sdk.Fetch({}, [&](TaskOutcome) { sdk.Activate([] {}); });
    while (sdk.LastFetch().status == FetchInfo::Status::Pending) RunFrames();
    // The fetch has ended, but Activate is called from its callback and takes effect later, so the
    // default of 1 still holds.
    EXPECT_EQ(sdk.GetNumber("size"), 1);
    RunFrames();
    EXPECT_EQ(sdk.GetNumber("size"), 4);
    // The settings name only size, yet the true default gives way to false: replacing one key
    // leaves the other local values in force.
    EXPECT_FALSE(sdk.GetBool("native_on_off"));
}

TEST_F(LocalSdksTest, ToastsShowInTurnAndTakeNoTaps) {
    const Vec2 onToast(150, 864);
    DeviceBridge::Current().ShowToast("Hello");
    DeviceBridge::Current().StartIntent("some.ACTION");
    // Something still shows at 3.9 seconds and nothing at 4.1, so the messages of the two calls
    // follow one another instead of overlapping.
    RunSeconds(3.9);
    EXPECT_NE(ColorAt(runtime->Capture(), onToast), 0);
    EXPECT_FALSE(TakesTapAt(onToast));
    RunSeconds(0.2);
    EXPECT_EQ(ColorAt(runtime->Capture(), onToast), 0);
    EXPECT_THAT(TakeReports("toast"), ElementsAre("Hello"));
    EXPECT_THAT(TakeReports("intent"), ElementsAre("some.ACTION"));
}

TEST_F(LocalSdksTest, AnalyticsEventsAreAppendedToTheDataFolder) {
    // The parameters keep the order given, z before a, and the line break is escaped so that an
    // event stays on one line.
    AnalyticsSdk::Current().LogEvent("first", {{"z", "a\nb"}, {"a", 0.5}});
    AnalyticsSdk::Current().LogEvent("second", {});
    EXPECT_EQ(Files::Read(dataFolder.Path() / "analytics.jsonl"), R"({"name":"first","params":{"z":"a\nb","a":0.5}}
{"name":"second","params":{}}
)");
}
