#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Storage/Files.h"
#include "Sdk/Local/LocalServices.h"
#include "Support/EngineTest.h"

/// An engine with the local SDKs, once a test has started them.
class LocalServicesTest : public EngineTest {
protected:
    using EngineTest::EngineTest;
    ~LocalServicesTest() override { runtime->Quit(); }

    /// Launches afresh, with this text as the data folder's settings.
    void StartLocalServices(std::string_view settings = "{}") {
        runtime->Quit();
        local.reset();
        Relaunch();
        Files::WriteAtomically(dataFolder.Path() / "local_services.json", settings);
        _reports.clear();
        local.emplace().Reported.Add([this](const Json& report) { _reports.push_back(report); });
    }

    /// The reports of that kind since they were last taken, each as its other values joined by spaces.
    std::vector<std::string> TakeReports(const std::string& kind) {
        std::vector<std::string> taken;
        std::erase_if(_reports, [&](const Json& report) {
            if (report["kind"] != kind) return false;
            std::string text;
            for (const Json& value : report)
                text += " " + (value.is_string() ? value.get<std::string>() : ToText(value));
            taken.push_back(text.substr(kind.size() + 2));
            return true;
        });
        return taken;
    }

    void TapTarget(std::string_view name) { Tap(CenterOf(*local->FindTarget(name))); }

    std::optional<LocalServices> local;

private:
    std::vector<Json> _reports;
};
