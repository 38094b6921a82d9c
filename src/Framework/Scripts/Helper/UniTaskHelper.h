#pragma once

#include <any>
#include <stop_token>

#include "Engine/Routines/Routine.h"

/// Delays in game time that can be cancelled. A cancelled delay ends the routine that awaits it.
class UniTaskHelper {
public:
    static Wait Delay(float second) { return Delay(second, _masterCTS.get_token()); }
    static Wait Delay(float second, const std::stop_token& token) { return Seconds(second).CancelledBy(token); }
    /// Anything but a token is refused.
    [[noreturn]] static Wait Delay(float, const std::any&) {
        throw NotImplementedError("The method or operation is not implemented.");
    }

    /// Cancels every waiting delay that has no token of its own.
    static void CancelAllAsynchronous() { std::exchange(_masterCTS, {}).request_stop(); }

private:
    static inline std::stop_source _masterCTS;
};
