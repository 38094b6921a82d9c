#pragma once

#include "Sdk/Local/LocalPlatform.h"
#include "Sdk/RemoteConfigSdk.h"

/// Answers every fetch with the setting "remoteConfig.values", or fails it when there is no network. A value that
/// cannot be read as the type asked for is logged, and its default is read instead.
class LocalRemoteConfig : public RemoteConfigSdk, public LocalObject {
public:
    explicit LocalRemoteConfig(const LocalPlatform& platform);

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void OpenApplication() override {}
    void SetDefaults(const Defaults& defaults) override;
    void Fetch(std::chrono::seconds cacheAge, std::function<void(TaskOutcome)> done) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    void Activate(Action done) override;

    double GetNumber(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

private:
    TaskOutcome AskServer();

    template <class Convert>
    auto Read(const std::string& key, Convert convert) const;

    Json _served;
    double _fetchSeconds;
    Json _defaults = Json::object();
    Json _fetched = Json::object();
    Json _active = Json::object();
    FetchInfo _lastFetch;
};
