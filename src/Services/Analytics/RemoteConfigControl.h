#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Sdk/RemoteConfigSdk.h"
#include "Services/Ads/AdSettings.h"

/// The advertising rules that the server sets, with their defaults. A field's name is also its remote key and the
/// preference key of its cached value. Times are in seconds, and a switch of 0 is off.
struct RemoteValues {
    int appOpenAds = 1;
    int time_load_startapp = 8;
    int ads_interval_android = 25;
    int collap_on_off = 1;
    int collap_capping = 25;
    std::string collap_key = AdSettings::Current().remoteCollapsibleUnit;
    bool native_on_off = true;
    int native_time_capping = 30;
    int native_size = 1;  ///< In screen heights.
    std::string native_key = AdSettings::Current().galleryNativeUnit;
    int native_refresh_time = 25;
};
BOOST_DESCRIBE_STRUCT(RemoteValues, (),
                      (appOpenAds, time_load_startapp, ads_interval_android, collap_on_off, collap_capping, collap_key,
                       native_on_off, native_time_capping, native_size, native_key, native_refresh_time))

/// Holds the remote values: first the defaults, then those of the last run's fetch, then those of this run's.
class RemoteConfigControl : public Component, public RemoteValues {
public:
    static inline Handle<RemoteConfigControl> instance;

    /// After every fetch, whatever its outcome.
    Event<> OnFetchDone;
    bool isDataFetched = false;
    bool isStart = true;

    /// Loads the cache, hands it to the SDK as its defaults and starts a fetch.
    void InitializeFirebase();
    void FetchDataAsync();

protected:
    bool isFirebaseInitialized = false;

private:
    void OnCreate() override { instance = this; }

    void LoadData();
    void SaveData();
    RemoteConfigSdk::Defaults AsDefaults() const;
    void FetchComplete(TaskOutcome task);
    void OnActivated();
    void RefrectProperties();

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    BOOST_DESCRIBE_CLASS(RemoteConfigControl, (Component, RemoteValues), (isDataFetched, isStart),
                         (isFirebaseInitialized), (dependencyStatus))
};
