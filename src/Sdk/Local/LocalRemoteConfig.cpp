/*
 * Imitates a remote configuration whose values pass through three stages: served by the settings,
 * fetched, and active. Fetch moves them to the second stage and Activate to the third, and only
 * active values and defaults can be read. A getter tries the active value first, then the default,
 * and converts either to the type asked for.
 */
#include "Sdk/Local/LocalRemoteConfig.h"

#include <charconv>
#include <optional>

#include "Engine/Core/Log.h"

namespace {

// A server keeps its values as texts, so "25" is a number and "true" a switch.
std::optional<double> AsNumber(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>();
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "25" gives 25, while "25 px" and an empty text give
    // nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<bool> AsBool(const Json& value) {
    // The two words are compared first because AsNumber refuses them. Everything else goes by its
    // number: "0" is false, 2 is true, and "yes" is nothing.
    if (value == "true" || value == "false") return value == "true";
    const std::optional<double> number = AsNumber(value);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<std::string> AsString(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Numbers and switches are written out as text; null, lists and objects are refused.
    return value.is_number() || value.is_boolean() ? std::optional(ToText(value)) : std::nullopt;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const LocalPlatform& platform)
    : _served(platform.settings.GetObject("remoteConfig.values")),
      _fetchSeconds(platform.settings.GetNumber("remoteConfig.fetchSeconds", 0)) {}

void LocalRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> done) {
    Later([done] { done(DependencyStatus::Available); });
}

void LocalRemoteConfig::SetDefaults(const Defaults& defaults) {
    for (const auto& entry : defaults) {
        // Keeps the type of each default. A key that is set again is overwritten, and the other
        // defaults stay.
        std::visit([&](const auto& value) { _defaults[entry.first] = value; }, entry.second);
    }
}

void LocalRemoteConfig::Fetch(std::chrono::seconds cacheAge, std::function<void(TaskOutcome)> done) {
    // Only a success spares the next request. With a cache age of 3600 seconds, a success ten
    // minutes ago is reused, but after a failure the server is asked again at once.
    if (_lastFetch.status == FetchInfo::Status::Success &&
        DateTime::UniversalNow().reading - _lastFetch.fetchTime.reading < cacheAge) {
        return Later([done] { done(TaskOutcome::Completed); });
    }
    _lastFetch.status = FetchInfo::Status::Pending;
    Later([this, done] { done(AskServer()); }, _fetchSeconds);
}

TaskOutcome LocalRemoteConfig::AskServer() {
    // The network is checked when the wait is over, not when Fetch was called.
    if (!LocalPlatform::IsOnline()) {
        // Keeps the time of the last success, and leaves the values fetched then in place.
        _lastFetch = {FetchInfo::Status::Failure, FetchInfo::Reason::Error, _lastFetch.fetchTime};
        return TaskOutcome::Faulted;
    }
    _fetched = _served;
    _lastFetch = {FetchInfo::Status::Success, FetchInfo::Reason::None, DateTime::UniversalNow()};
    return TaskOutcome::Completed;
}

void LocalRemoteConfig::Activate(Action done) {
    Later([this, done] {
        // Copies whatever was fetched last. Before any successful fetch that is an empty object,
        // so the defaults answer.
        _active = _fetched;
        done();
    });
}

template <class Convert>
auto LocalRemoteConfig::Read(const std::string& key, Convert convert) const {
    // If the active value is "abc" and the default 5, GetNumber logs a warning and returns 5. A
    // default of the wrong type is logged as well, and then the read ends in the exception.
    for (const Json* values : {&_active, &_defaults}) {
        if (!values->contains(key)) continue;
        if (const auto value = convert(values->at(key))) return *value;
        Log::Warning("Ignoring the remote value " + key + ": it has the wrong type");
    }
    throw DataError("There is no remote value " + key);
}

double LocalRemoteConfig::GetNumber(const std::string& key) const {
    return Read(key, AsNumber);
}

bool LocalRemoteConfig::GetBool(const std::string& key) const {
    return Read(key, AsBool);
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    return Read(key, AsString);
}
