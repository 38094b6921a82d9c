#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Engine/Core/Ambient.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Engine/Types/Describe.h"

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, UnavailableUpdating, UnavailableOther)

enum class TaskOutcome { Completed, Cancelled, Faulted };

struct FetchInfo {
    enum class Status { Pending, Success, Failure };
    enum class Reason { None, Throttled, Error };

    Status status = Status::Pending;
    Reason failureReason = Reason::None;
    DateTime fetchTime;
    DateTime throttledUntil;
};

/// Values that a server sets. Completions come on the main thread, never inside the call.
class RemoteConfigSdk : public Ambient<RemoteConfigSdk> {
public:
    using Defaults = std::vector<std::pair<std::string, std::variant<int, bool, std::string>>>;

    virtual ~RemoteConfigSdk() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// Sets the SDK up for this application, once its dependencies are available.
    virtual void OpenApplication() = 0;

    /// What a key reads as while no activated fetch has a value for it.
    virtual void SetDefaults(const Defaults& defaults) = 0;
    /// Asks the server, unless the last answer is younger than `cacheAge`.
    virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(TaskOutcome)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Makes the fetched values the ones that are read, from its completion on.
    virtual void Activate(Action done) = 0;

    /// Each throws DataError when the key has no value of that type.
    virtual double GetNumber(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};
