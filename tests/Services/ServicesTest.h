#pragma once

#include <functional>
#include <thread>

#include "Services/Ads/AdServer/AppOpenAdManager.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Analytics/RemoteConfigControl.h"
#include "Services/FakeSdks.h"
#include "Services/ServiceTypes.h"
#include "Support/LocalServicesTest.h"

/// The shipped services, with both advertising SDKs faked.
class ServicesTest : public LocalServicesTest {
protected:
    ServicesTest() { RegisterServiceTypes(); }

    /// Launches, and runs until the mediation SDK has started and the remote values have been fetched.
    void Launch(const std::string& remoteValues = "{}", const std::string& overrides = "") {
        StartLocalServices(R"({"consent": {"required": false}, "remoteConfig": {"values": )" + remoteValues + "}}");
        mediation.emplace();
        server.emplace();
        Spawn(R"({"template": "Services/Services")" + overrides + "}");
        RunSeconds(1.1);
        mediation->Initialized.Raise();
    }

    /// Runs until the count changes, and gives the whole seconds that took.
    int SecondsUntilNext(const std::function<std::size_t()>& count) {
        const std::size_t before = count();
        int frames = 0;
        for (; count() == before && frames < 6000; ++frames) RunFrames();
        return (frames + 30) / 60;
    }

    static AdsManager& Ads() { return *AdsManager::instance; }
    static RemoteConfigControl& Remote() { return *RemoteConfigControl::instance; }
    static void OnAnotherThread(const Action& action) { std::thread(action).join(); }

    /// An action that adds its name to `ran`.
    Action Step(std::string name) {
        return [this, name] { ran += name; };
    }

    std::optional<FakeMediation> mediation;
    std::optional<FakeAdServer> server;
    std::string ran;
};
