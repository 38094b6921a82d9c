/*
 * Polls reachability in an endless routine started on the first frame, and tells subscribers when
 * the result changes. Handlers sit behind a mutex, while the polling and the status itself use no
 * lock.
 */
#pragma once

#include <mutex>
#include <utility>

#include "Framework/Scripts/Network/DeviceInfo.h"
#include "_Game/Scripts/Utility/MonoSingleton.h"

namespace Framework {

/// Looks at the network once a second of real time. It starts out offline.
class InternetChecker : public MonoSingleton<InternetChecker> {
public:
    /// Raised on the main thread. Any thread may add and remove handlers.
    class StatusEvent {
    public:
        void Add(Handler<bool> handler) {
            const std::scoped_lock lock(_mutex);
            _event.Add(std::move(handler));
        }

        void Remove(const Handler<bool>& handler) {
            const std::scoped_lock lock(_mutex);
            _event.Remove(handler);
        }

        // Handlers run on a copy, outside the lock, so one may add or remove handlers without
        // deadlock. One removed during a raise may still be called that time.
        void Raise(bool online) const { Snapshot().Raise(online); }

    private:
        Event<bool> Snapshot() const {
            const std::scoped_lock lock(_mutex);
            return _event;
        }

        mutable std::mutex _mutex;
        Event<bool> _event;
    };

    static inline StatusEvent OnStatusChanged;

    bool InternetStatus() const { return _internetStatus; }

private:
    void OnFirstFrame() override { StartTask(CRInternetCheck()); }

    Routine CRInternetCheck() {
        while (true) {
            SetInternetStatus(DeviceInfo::HasInternet());
            co_await RealSeconds(1);
        }
    }

    void SetInternetStatus(bool online) {
        // The status is stored before the event is raised, so handlers already read the new value.
        // As it starts as false, a first check that finds no network raises nothing.
        if (std::exchange(_internetStatus, online) != online) OnStatusChanged.Raise(online);
    }

    bool _internetStatus = false;

    BOOST_DESCRIBE_CLASS(InternetChecker, (MonoSingleton<InternetChecker>), (), (), (_internetStatus))
};

}  // namespace Framework
