/*
 * Checks the consent form, the connection popup, the connection checker and the device queries
 * against a host whose network and screen size the test sets. The consent tests spawn the manager
 * and let it run for a few frames, then answer the form or have a fake SDK refuse a step. The
 * other tests change the host and run frames or seconds so that the components can notice.
 */
#include "Engine/Storage/Preferences.h"
#include "Framework/FrameworkComponents.h"
#include "Framework/Scripts/Network/DeviceInfo.h"
#include "Framework/Scripts/Network/InternetChecker.h"
#include "Sdk/ConsentSdk.h"
#include "Services/ServiceTypes.h"
#include "Support/LocalServicesTest.h"

namespace {

using namespace Framework;
using testing::ElementsAre;
using testing::IsEmpty;

class ConsentTest : public LocalServicesTest {
protected:
    // The types have to be registered before Spawn meets their names in the JSON.
    ConsentTest() {
        RegisterFrameworkComponents();
        RegisterServiceTypes();
    }

    void Launch(std::string_view settings = "{}") {
        StartLocalServices(settings);
        Spawn(R"({"GDPRManager": {}})");
        RunFrames(5);
    }
};

TEST_F(ConsentTest, EitherAnswerSettlesItForGoodUnlessTheRecordIsDamaged) {
    for (const char* answer : {"consent.accept", "consent.decline"}) {
        Launch();
        TapTarget(answer);
        RunFrames(5);
        EXPECT_THAT(TakeReports("consent"), ElementsAre("shown", "hidden"));
        EXPECT_FALSE(local->FindTarget(answer));
        Launch();
        EXPECT_THAT(TakeReports("consent"), IsEmpty());
        // A record that is a list instead of an object counts as no answer, so the next round gets
        // its form again. The last round leaves it damaged too, so the final launch stays quiet
        // only because consent is not required.
        Files::WriteAtomically(dataFolder.Path() / "consent.json", "[1]");
    }
    Launch(R"({"consent": {"required": false}})");
    EXPECT_THAT(TakeReports("consent"), IsEmpty());
}

/// Never gets its consent, and fails at the step with that number.
struct InsistentConsent : ConsentSdk, ConsentForm {
    explicit InsistentConsent(std::size_t failing) : failingStep(failing) {}

    // Counts the step before comparing, so the numbers start at 1: with failingStep 2, U passes
    // and L is refused.
    ConsentError Step(char name) {
        steps += name;
        return steps.size() == failingStep ? ConsentError("refused") : std::nullopt;
    }
    // The completions run inside the calls and Status stays Required, so only the refused step
    // ends the chain of loading and showing.
    void Update(const ConsentRequestParameters&, ConsentCompletion done) override { done(Step('U')); }
    // The form is this object itself. The empty first pointer makes a shared pointer that owns
    // nothing, so releasing it does not delete the fake.
    void LoadForm(FormCompletion done) override { done({std::shared_ptr<void>(), this}, Step('L')); }
    void Show(ConsentCompletion dismissed) override { dismissed(Step('S')); }
    ConsentStatus Status() const override { return ConsentStatus::Required; }
    bool IsFormAvailable() const override { return true; }

    std::size_t failingStep;
    std::string steps;
};

TEST_F(ConsentTest, TheFormReturnsWhileConsentIsRequiredUntilAnError) {
    for (const std::string steps : {"U", "UL", "ULSLS"}) {
        // The length of the expected text is also the failing step: "ULSLS" fails at the fifth,
        // the second showing.
        InsistentConsent sdk(steps.size());
        log.lines.clear();
        Spawn(R"({"GDPRManager": {}})");
        RunFrames(2);
        EXPECT_EQ(sdk.steps, steps);
        EXPECT_THAT(log.lines, ElementsAre("refused"));
    }
}

using NetworkTest = ConsentTest;

TEST_F(NetworkTest, ThePopupFollowsTheNetworkAndItsButtonOnlyOpensTheSettings) {
    StartLocalServices();
    SceneObject& content = *Spawn(R"({"template": "Services/PopupInternetConnection"})").FindChild("Content");
    host.SetNetwork(Reachability::None);
    RunFrames();
    Tap(CenterOf(*content.FindChild("Panel")->FindChild("Ok")));
    EXPECT_THAT(TakeReports("intent"), ElementsAre("android.settings.WIFI_SETTINGS"));
    // Opening the settings does not close the popup; only the returning network does.
    EXPECT_TRUE(content.IsActiveInHierarchy());
    host.SetNetwork(Reachability::Mobile);
    RunFrames();
    EXPECT_FALSE(content.IsActiveInHierarchy());
}

TEST_F(NetworkTest, TheCheckerReportsOnlyChanges) {
    std::vector<bool> changes;
    InternetChecker::OnStatusChanged.Add({&log, [&](bool online) { changes.push_back(online); }});
    // The checker is first asked for after the handler is added, so its first report is caught as
    // well.
    InternetChecker::Instance();
    using enum Reachability;
    // Five states give three reports: online, nothing for the change from local to mobile,
    // offline, nothing for the repeat, online.
    for (const Reachability network : {LocalNetwork, Mobile, None, None, Mobile}) {
        host.SetNetwork(network);
        RunSeconds(1.1);
    }
    EXPECT_THAT(changes, ElementsAre(true, false, true));
}

using DeviceInfoTest = EngineTest;

TEST_F(DeviceInfoTest, ClassesScreensInEitherOrientation) {
    // A side ratio of 2 is tall and 1920 / 1080, about 1.78, is not; 2048 / 1536, about 1.33, is a
    // tablet.
    const std::tuple<Size, bool, bool> cases[] = {{{1080, 2160}, true, false},
                                                  {{2160, 1080}, true, false},
                                                  {{1080, 1920}, false, false},
                                                  {{1536, 2048}, false, true}};
    for (const auto& [size, tall, tablet] : cases) {
        host.SetScreenSize(size);
        RunFrames();
        EXPECT_EQ(std::pair(DeviceInfo::IsTallPhone(), DeviceInfo::IsIpad()), std::pair(tall, tablet)) << size.x;
    }
}

TEST_F(DeviceInfoTest, AnswersFromTheDeviceAndPrefersTheStoredIdentifier) {
    EXPECT_THAT(DeviceInfo::GetLocalIPAddress(), ElementsAre("127.0.0.1"));
    const std::string id = DeviceInfo::GetUDID();
    EXPECT_EQ(id, Device::Current().UniqueId());
    EXPECT_EQ(Preferences::Current().GetString("didu"), id);
    Preferences::Current().SetString("didu", "older");
    // The answer is kept while the game runs, so the changed preference counts only after
    // Relaunch.
    EXPECT_EQ(DeviceInfo::GetUDID(), id);
    Relaunch();
    EXPECT_EQ(DeviceInfo::GetUDID(), "older");
}

TEST_F(DeviceInfoTest, SettingsThatCannotBeOpenedAreOnlyLogged) {
    DeviceInfo::OpenDeviceWifiSetting();
    // The exception must be caught and logged inside the call; one that escaped would fail the
    // test.
    EXPECT_EQ(log.TakeExceptions().size(), 1u);
}

}  // namespace
