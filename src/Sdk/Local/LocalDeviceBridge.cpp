/*
 * Stands in for the device by reporting each request and showing it as a toast. All texts go
 * through one queue, which a single routine empties through a single view. The report is raised on
 * every call, even when the toast is dropped as a repeat.
 */
#include "Sdk/Local/LocalDeviceBridge.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"

namespace {

constexpr double kToastSeconds = 2;
constexpr const char* kToastTemplate = "Services/Toast";

}  // namespace

void LocalDeviceBridge::ShowToast(const std::string& text) {
    _platform.Reported.Raise({{"kind", "toast"}, {"text", text}});
    Enqueue(text);
}

void LocalDeviceBridge::StartIntent(const std::string& action) {
    _platform.Reported.Raise({{"kind", "intent"}, {"action", action}});
    AnnounceOpening(action);
}

void LocalDeviceBridge::OpenAddress(const std::string& address) {
    _platform.Reported.Raise({{"kind", "url"}, {"url", address}});
    AnnounceOpening(address);
}

void LocalDeviceBridge::AnnounceOpening(const std::string& what) {
    const std::string text = "Opening " + what;
    Log::Info(text);
    Enqueue(text);
}

// An impatient player would otherwise queue up minutes of the same message.
void LocalDeviceBridge::Enqueue(const std::string& text) {
    // Compares with the text on the screen as well: with "a" showing and "b" waiting, another "a"
    // is dropped, but it is accepted again once the first has gone.
    if (std::ranges::count(_toasts, text) > 0) return;
    _toasts.push_back(text);
    // A size of one means that the queue was empty, so no routine is running. A longer queue is
    // already being worked off.
    if (_toasts.size() == 1) Start(ShowQueued());
}

Routine LocalDeviceBridge::ShowQueued() {
    const Handle<SceneObject> toast = &_platform.overlay.Open(kToastTemplate, Overlay::Layer::Toast);
    // The text is removed only after its time is up. Removed earlier, it would leave the queue
    // empty, and Enqueue would start a second routine beside this one.
    for (; !_toasts.empty(); _toasts.pop_front()) {
        Overlay::Needed<Text>(toast->FindChild("Message"), kToastTemplate, "Message").SetText(_toasts.front());
        co_await RealSeconds(kToastSeconds);
    }
    Overlay::Close(toast);
}
