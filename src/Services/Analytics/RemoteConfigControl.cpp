/*
 * Keeps the remote values current across three sources. InitializeFirebase fills the fields from
 * the preferences, gives them to the SDK as defaults and starts a fetch. A successful fetch is
 * activated, and only then are the fields overwritten, cached for the next run and announced
 * through OnFetchDone. After any other outcome the fields stay as they were and the event is
 * raised all the same.
 */
#include "Services/Analytics/RemoteConfigControl.h"

#include <cmath>
#include <limits>

#include <boost/mp11.hpp>
#include <fmt/core.h>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Services/Ads/AdServer/GoogleMobileAdsManager.h"

namespace {

/// Visits each value's key and its member pointer, in the order of declaration.
template <class Visitor>
void ForEachValue(Visitor visit) {
    using Members = boost::describe::describe_members<RemoteValues, boost::describe::mod_public>;
    // The visitor gets member pointers of different types, so the overloads of Cached, Cache and
    // Reflect are chosen by the field's type. A new field takes part once it is named in the
    // description of RemoteValues.
    boost::mp11::mp_for_each<Members>([&](auto member) { visit(member.name, member.pointer); });
}

// Serves switches of type bool too, which are cached as 0 or 1.
int Cached(const std::string& key, int fallback) {
    return Preferences::Current().GetInt(key, fallback);
}

std::string Cached(const std::string& key, const std::string& fallback) {
    return Preferences::Current().GetString(key, fallback);
}

void Cache(const std::string& key, int value) {
    Preferences::Current().SetInt(key, value);
}

void Cache(const std::string& key, const std::string& value) {
    Preferences::Current().SetString(key, value);
}

void Reflect(const std::string& key, int& field) {
    using Limits = std::numeric_limits<int>;
    const double number = std::trunc(RemoteConfigSdk::Current().GetNumber(key));
    // The fraction is cut off first, so 25.9 becomes 25. A number outside the range of int, or
    // NaN, which fails both comparisons, leaves the field at its earlier value. Converting such a
    // number would be undefined behaviour.
    if (number >= Limits::min() && number <= Limits::max()) {
        field = static_cast<int>(number);
    } else {
        Log::Error(fmt::format("The remote value {} is out of range: {}", key, number));
    }
}

void Reflect(const std::string& key, bool& field) {
    field = RemoteConfigSdk::Current().GetBool(key);
}

void Reflect(const std::string& key, std::string& field) {
    field = RemoteConfigSdk::Current().GetString(key);
}

// Only writes a log line. FetchComplete decides by the state of the last fetch, not by this
// outcome.
void LogOutcome(TaskOutcome task) {
    switch (task) {
        case TaskOutcome::Cancelled: return Log::Info("Fetch canceled.");
        case TaskOutcome::Faulted: return Log::Info("Fetch encountered an error.");
        case TaskOutcome::Completed: return Log::Info("Fetch completed successfully!");
    }
}

void LogSetback(const FetchInfo& info) {
    // A pending fetch has no failure to explain yet, so the reason is not looked at.
    if (info.status == FetchInfo::Status::Pending) return Log::Info("Latest Fetch call still pending.");
    switch (info.failureReason) {
        case FetchInfo::Reason::Throttled: return Log::Info("Fetch throttled until " + info.throttledUntil.ToText());
        case FetchInfo::Reason::Error: return Log::Info("Fetch failed for unknown reason");
        case FetchInfo::Reason::None: return;
    }
}

}  // namespace

void RemoteConfigControl::InitializeFirebase() {
    // Has to come before SetDefaults, so that the SDK falls back on the values cached by the last
    // run and not on the built-in ones.
    LoadData();
    RemoteConfigSdk::Current().SetDefaults(AsDefaults());
    Log::Info("RemoteConfig configured and ready!");
    isFirebaseInitialized = true;
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    Log::Info("Fetching data...");
    const Handler<TaskOutcome> done(this, &RemoteConfigControl::FetchComplete);
    RemoteConfigSdk::Current().Fetch(std::chrono::seconds(0), done);
}

void RemoteConfigControl::LoadData() {
    // The fallbacks come from a fresh object and not from the current fields. Without a cached
    // ads_interval_android, for example, the field becomes 25 whatever it held before.
    const RemoteValues builtIn;
    ForEachValue([&](const char* key, auto field) { this->*field = Cached(key, builtIn.*field); });
}

void RemoteConfigControl::SaveData() {
    ForEachValue([this](const char* key, auto field) { Cache(key, this->*field); });
}

// This list is kept by hand, unlike the loops over ForEachValue. A new field has to be added here
// too, or the SDK has no default for it when Reflect reads its key.
RemoteConfigSdk::Defaults RemoteConfigControl::AsDefaults() const {
    return {{"appOpenAds", appOpenAds},
            {"time_load_startapp", time_load_startapp},
            {"ads_interval_android", ads_interval_android},
            {"collap_on_off", collap_on_off},
            {"collap_key", collap_key},
            {"collap_capping", collap_capping},
            {"native_on_off", native_on_off},
            {"native_time_capping", native_time_capping},
            {"native_size", native_size},
            {"native_key", native_key},
            {"native_refresh_time", native_refresh_time}};
}

void RemoteConfigControl::FetchComplete(TaskOutcome task) {
    LogOutcome(task);
    const FetchInfo info = RemoteConfigSdk::Current().LastFetch();
    if (info.status == FetchInfo::Status::Success) {
        // OnFetchDone is left to OnActivated on this path, so listeners are not called before the
        // new values are in the fields.
        return RemoteConfigSdk::Current().Activate(Handler<>(this, &RemoteConfigControl::OnActivated));
    }
    LogSetback(info);
    OnFetchDone.Raise();
}

void RemoteConfigControl::OnActivated() {
    const DateTime fetchTime = RemoteConfigSdk::Current().LastFetch().fetchTime;
    Log::Info(fmt::format("Remote data loaded and ready (last fetch time {0}).", fetchTime.ToText()));
    RefrectProperties();
    OnFetchDone.Raise();
}

void RemoteConfigControl::RefrectProperties() {
    ForEachValue([this](const char* key, auto field) { Reflect(key, this->*field); });
    SaveData();
    GoogleMobileAdsManager::instance->BannerAdUnitId = collap_key;
    // Set last, once the fields, the cache and the banner unit are all up to date. It is not set
    // by a failed fetch.
    isDataFetched = true;
}
