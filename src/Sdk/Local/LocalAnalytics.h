#pragma once

#include "Engine/Runtime/App.h"
#include "Engine/Storage/CappedFile.h"
#include "Sdk/AnalyticsSdk.h"
#include "Sdk/Local/LocalPlatform.h"

/// Appends each event to "analytics.jsonl" in the data folder.
class LocalAnalytics : public AnalyticsSdk {
public:
    explicit LocalAnalytics(LocalPlatform& platform) : _platform(platform) {}

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        Json params = Json::object();
        for (const AnalyticsParameter& parameter : parameters) {
            std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
        }
        _file.AppendLine(ToText({{"name", name}, {"params", params}}));
        _platform.Reported.Raise({{"kind", "analytics"}, {"name", name}, {"params", params}});
    }

private:
    LocalPlatform& _platform;
    CappedFile _file{App::DataPath() / "analytics.jsonl"};
};
