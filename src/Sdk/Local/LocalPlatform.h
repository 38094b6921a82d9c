#pragma once

#include <utility>

#include "Engine/Core/Event.h"
#include "Engine/Ports/Device.h"
#include "Engine/Routines/Scheduler.h"
#include "Engine/Types/Json.h"
#include "Sdk/Local/LocalSettings.h"
#include "Sdk/Local/Overlay.h"

/// What the local SDKs share.
struct LocalPlatform {
    /// For whatever leaves the game, as an object whose "kind" says what it is.
    const Event<const Json&>& Reported;
    LocalSettings settings;
    Overlay overlay;

    static bool IsOnline() { return Device::Current().Network() != Reachability::None; }
};

/// The base of a local SDK and of what it hands out. Work that it has put off ends with it.
class LocalObject : public Object {
protected:
    void Start(Routine routine) const {
        Scheduler::Current().Start(*this, std::move(routine), Scheduler::Span::WhileAlive);
    }

    /// Runs the action in a later frame, after at least that much real time. Actions due together keep their order.
    void Later(Action action, double seconds = 0) const { Start(WaitThen(RealSeconds(seconds), std::move(action))); }
};
