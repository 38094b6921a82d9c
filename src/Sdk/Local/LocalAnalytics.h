#pragma once

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Runtime/App.h"
#include "Engine/Storage/CappedFile.h"
#include "Sdk/AnalyticsSdk.h"
#include "Sdk/Local/LocalPlatform.h"

/// Appends each event to "analytics.jsonl" in the data folder. The first event of a run that the file cannot take is
/// logged; the others are lost as quietly.
class LocalAnalytics : public AnalyticsSdk {
public:
    explicit LocalAnalytics(LocalPlatform& platform) : _platform(platform) {}

    bool LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        Json params = Json::object();
        for (const AnalyticsParameter& parameter : parameters) {
            std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
        }
        if (!_file.AppendLine(ToText({{"name", name}, {"params", params}}))) {
            if (!std::exchange(_hasFailed, true))
                Log::Error("The analytics events cannot be kept in " + _path.string());
            return false;
        }
        _platform.Reported.Raise({{"kind", "analytics"}, {"name", name}, {"params", params}});
        return true;
    }

private:
    LocalPlatform& _platform;
    std::filesystem::path _path = App::DataPath() / "analytics.jsonl";
    CappedFile _file{_path};
    bool _hasFailed = false;
};
