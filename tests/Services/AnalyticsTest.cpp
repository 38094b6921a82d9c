/*
 * Checks that analytics events survive failures without being lost or sent twice, and that remote
 * values are converted, cached and refused correctly. A funnel step is guarded by a mark in the
 * preferences file, so many tests compare three things: the mark on the disk, the event sent and
 * the log. Launch can be called again within a test to play the next start of the game on the same
 * stored data.
 */
#include "Sdk/AnalyticsSdk.h"
#include "Services/Ads/AdServer/GoogleMobileAdsManager.h"
#include "Services/Analytics/AnalyticsManager.h"
#include "Services/ServicesTest.h"
#include "Support/FileSizeLimit.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Takes over by merely existing: the tests hand it to nobody, and the local SDK is back once it
// goes out of scope.
struct BrokenAnalytics : AnalyticsSdk {
    bool LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override { throw IoError("refused"); }
};

/// Notes each event, with whether its step's mark was on the disk as it left.
struct WatchingAnalytics : AnalyticsSdk {
    explicit WatchingAnalytics(std::filesystem::path preferences) : file(std::move(preferences)) {}

    bool LogEvent(const std::string& name, const std::vector<AnalyticsParameter>&) override {
        std::error_code error;
        // The error code keeps a missing file from throwing, and the test for a regular file comes
        // first so that a folder of that name is not read as JSON. The key is "step" plus the
        // event name, such as "stepst5_refill".
        const bool marked = std::filesystem::is_regular_file(file, error) && ReadJsonFile(file).contains("step" + name);
        sent.push_back(name + (marked ? " marked" : " unmarked"));
        return true;
    }

    std::filesystem::path file;
    std::vector<std::string> sent;
};

}  // namespace

using AnalyticsTest = ServicesTest;
using RemoteConfigTest = ServicesTest;

TEST_F(AnalyticsTest, AFunnelStepIsSentOncePerInstallAndOtherEventsEveryTime) {
    const auto play = [this] {
        Launch();
        AnalyticsManager::instance->LogNextStepEvent("st3_select_mode");
        AnalyticsManager::instance->LogCountSelectEvent("select_gun");
        AnalyticsManager::instance->LogItemSelectEvent("Bulldog", "gun");
        return TakeReports("analytics");
    };
    // The second play lacks the step because its mark was kept from the first, while the two
    // selection events come again.
    EXPECT_THAT(play(), ElementsAre("st3_select_mode {}", "select_gun {}", R"(gun_select {"item":"Bulldog"})"));
    EXPECT_THAT(play(), ElementsAre("select_gun {}", R"(gun_select {"item":"Bulldog"})"));
}

TEST_F(AnalyticsTest, AStepIsOnTheDiskWithItsEventSoThatAKilledGameDoesNotSendItAgain) {
    Launch();
    AnalyticsManager::instance->LogNextStepEvent("st5_refill");
    // No frame runs after the call, so the mark must be written within it.
    EXPECT_TRUE(ReadJsonFile(dataFolder.Path() / "preferences.json").contains("stepst5_refill"));
}

TEST_F(AnalyticsTest, AStepLeavesOnlyOnceItsMarkIsOnTheDisk) {
    Launch();
    const std::filesystem::path file = dataFolder.Path() / "preferences.json";
    // Created after Launch, since starting the local services would otherwise put their own
    // analytics in its place.
    const WatchingAnalytics analytics(file);
    std::filesystem::remove(file);
    // A folder that is not empty cannot be replaced by renaming a file onto it, so saving the
    // preferences must fail.
    std::filesystem::create_directories(file / "in the way");
    AnalyticsManager::instance->LogNextStepEvent("st5_refill");
    EXPECT_THAT(analytics.sent, testing::IsEmpty());
    EXPECT_THAT(log.lines, Contains(HasSubstr("Cannot rename")));
    std::filesystem::remove_all(file);
    AnalyticsManager::instance->LogNextStepEvent("st5_refill");
    // The failed save must not leave the step marked in memory either, or this second try would
    // send nothing.
    EXPECT_THAT(analytics.sent, ElementsAre("st5_refill marked"));
}

TEST_F(AnalyticsTest, AFailureToSendIsLoggedAndAFailedStepIsTriedAgain) {
    Launch();
    const auto send = [this] {
        AnalyticsManager::instance->LogNextStepEvent("st5_refill");
        mediation->banner.RevenuePaid.Raise({"Network", "unit", "BANNER", 0.25});
    };
    {
        const BrokenAnalytics broken;
        send();
        // The step and the ad revenue each log their failure and let the game go on, while the
        // direct call below passes the exception to its caller.
        EXPECT_THAT(log.lines, Contains("refused").Times(2));
        EXPECT_THROW(AnalyticsManager::instance->LogJuiceSelect("1"), IoError);
    }
    send();
    // The step appears although it was tried before, so its mark was withdrawn when sending
    // failed.
    EXPECT_THAT(
        TakeReports("analytics"),
        ElementsAre("st5_refill {}", R"(ad_impression {"ad_platform":"LocalMediation","ad_source":"Network",)"
                                     R"("ad_unit_name":"unit","ad_format":"BANNER","value":0.25,"currency":"USD"})"));
}

// A full disk may take the preferences but not the line, and a read-only folder neither.
TEST_F(AnalyticsTest, AnEventThatCannotBeKeptIsLoggedOnceAndItsStepIsTriedAgain) {
    Launch();
    const std::filesystem::path events = dataFolder.Path() / "analytics.jsonl";
    const std::filesystem::path preferences = dataFolder.Path() / "preferences.json";
    // The long name makes the event file larger than the preferences. A limit at its present size
    // then still allows the preferences to be written, but not one more line of events.
    AnalyticsManager::instance->LogCountSelectEvent(std::string(4096, 'x'));
    TakeReports("analytics");
    {
        const FileSizeLimit full(std::filesystem::file_size(events));
        AnalyticsManager::instance->LogNextStepEvent("st5_refill");
        AnalyticsManager::instance->LogNextStepEvent("st6_back");
        // Guards the premise: with larger preferences, saving the mark would fail first and the
        // test would check another path.
        ASSERT_LT(std::filesystem::file_size(preferences), std::filesystem::file_size(events));
    }
    EXPECT_THAT(TakeReports("analytics"), testing::IsEmpty());
    EXPECT_FALSE(ReadJsonFile(preferences).contains("stepst5_refill"));
    // Two steps failed, but the message comes once, so that a full disk does not flood the log.
    EXPECT_THAT(log.lines, Contains(HasSubstr("cannot be kept")).Times(1));
    AnalyticsManager::instance->LogNextStepEvent("st5_refill");
    EXPECT_THAT(TakeReports("analytics"), ElementsAre("st5_refill {}"));
    EXPECT_TRUE(ReadJsonFile(preferences).contains("stepst5_refill"));
}

TEST_F(RemoteConfigTest, FetchedValuesAreTruncatedAndThoseOutOfRangeOrOfTheWrongTypeAreLeftOut) {
    // Fractions are cut towards zero, so 2.9 gives 2 and -2.9 gives -2, and the text "7" counts as
    // a number. 3e9 exceeds the int maximum of 2,147,483,647 and "nan" has no int value: these are
    // the two logged as out of range. The list and the null leave their defaults.
    Launch(R"({"collap_capping": 2.9, "time_load_startapp": -2.9, "native_refresh_time": "7", "native_size": 3e9,
               "ads_interval_android": "nan", "native_time_capping": [], "native_key": null})");
    EXPECT_TRUE(Remote().isDataFetched);
    EXPECT_FALSE(Remote().native_on_off);
    EXPECT_EQ(Remote().collap_capping, 2);
    EXPECT_EQ(Remote().time_load_startapp, -2);
    EXPECT_EQ(Remote().native_refresh_time, 7);
    EXPECT_EQ(Remote().native_size, 1);
    EXPECT_EQ(Remote().ads_interval_android, 25);
    EXPECT_EQ(Remote().native_time_capping, 30);
    EXPECT_EQ(Remote().native_key, AdSettings::Current().galleryNativeUnit);
    EXPECT_THAT(log.lines, Contains(HasSubstr("out of range")).Times(2));
}

TEST_F(RemoteConfigTest, AFailedFetchKeepsTheCacheButHandsNoUnitOver) {
    Launch(R"({"collap_key": "/1,2/3", "appOpenAds": 0})");
    host.SetNetwork(Reachability::None);
    // This value cannot be fetched without a network, so appOpenAds keeps the 0 cached by the
    // first launch.
    Launch(R"({"appOpenAds": 1})");
    EXPECT_FALSE(Remote().isDataFetched);
    EXPECT_FALSE(Remote().native_on_off);
    EXPECT_EQ(Remote().appOpenAds, 0);
    EXPECT_EQ(Remote().collap_key, "/1,2/3");
    // The cached key is readable, but the ad manager still holds the unit from the settings.
    EXPECT_EQ(GoogleMobileAdsManager::instance->BannerAdUnitId, AdSettings::Current().collapsibleUnit);

    Remote().OnFetchDone.Add([this] { ran += Remote().isDataFetched ? "fetched" : "failed "; });
    for (const Reachability network : {Reachability::None, Reachability::Mobile}) {
        host.SetNetwork(network);
        Remote().FetchDataAsync();
        RunSeconds(1);
    }
    EXPECT_EQ(ran, "failed fetched");
}

TEST_F(RemoteConfigTest, TheDependencyCheckGivesUpAfterSixtyTriesAndLeavesTheCacheUnread) {
    Launch();
    StartLocalServices();
    // Must come after StartLocalServices, which would otherwise replace it.
    UnavailableRemoteConfig sdk;
    // At 0.1 seconds a try, sixty tries take about 6 of the 10 seconds; without the limit there
    // would be some hundred.
    Spawn(R"({"RemoteConfigControl": {}, "FirebaseManager": {"callRate": 0.1}})");
    RunSeconds(10);
    EXPECT_EQ(sdk.checks, 60);
    // The launch above stored false, so true shows that the cache was not applied.
    EXPECT_TRUE(Remote().native_on_off);
}
