/*
 * Keeps a list of pending notifications, saves it and hands each one to the device bridge when its
 * time comes. Times are compared as readings of the local clock, not as moments in universal time.
 * Changes to the list go through NoteChange, which gathers those of one frame into one write, and
 * the destructor saves what is still unwritten.
 */
#include "Sdk/Local/LocalNotifications.h"

#include <algorithm>
#include <ctime>
#include <iterator>

#include "Engine/Core/Log.h"
#include "Engine/Runtime/App.h"
#include "Engine/Storage/Files.h"
#include "Engine/Types/RecordJson.h"

namespace {

constexpr double kCheckSeconds = 0.5;

std::string ReadingText(std::time_t reading) {
    std::tm fields{};
    // The reading is local time already, so it is split up without a zone; localtime_r would shift
    // it a second time. A reading of 0 gives "1970-01-01T00:00:00".
    gmtime_r(&reading, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &fields)};
}

}  // namespace

LocalNotifications::LocalNotifications(const LocalPlatform& platform, DeviceBridge& bridge)
    : _platform(platform), _bridge(bridge), _file(App::DataPath() / kFileName) {
    Load();
    // The result is dropped on purpose: these fell due while the game was closed. It has to stand
    // between Load and Deliver, or they would appear as toasts.
    TakeDue();
    Start(Deliver());
}

PendingNotification LocalNotifications::Schedule(const Notification& notification) {
    const Entry entry{FreeId(), notification.deliveryTime.ToLocal().UnixSeconds(), notification.title,
                      notification.body};
    _pending.push_back(entry);
    NoteChange();
    _platform.Reported.Raise(
        {{"kind", "notification"}, {"at", ReadingText(entry.at)}, {"title", entry.title}, {"body", entry.body}});
    return {entry.id};
}

void LocalNotifications::Cancel(int id) {
    if (std::erase_if(_pending, [id](const Entry& entry) { return entry.id == id; }) > 0) NoteChange();
}

void LocalNotifications::CancelAllScheduled() {
    _pending.clear();
    NoteChange();
}

void LocalNotifications::Load() {
    try {
        if (std::filesystem::exists(_file)) _pending = RecordJson::Read<std::vector<Entry>>(Files::Read(_file));
    } catch (const std::runtime_error& error) {
        // The schedule then starts empty, and the unreadable file is out of the way of the next
        // write.
        Files::SetAside(_file, error.what());
    }
}

// A month's notifications come in one frame, and are written together.
void LocalNotifications::NoteChange() {
    if (!std::exchange(_changed, true)) Later([this] { SaveChanges(); });
}

void LocalNotifications::SaveChanges() {
    // The flag is cleared before the write, so a failed write is not repeated until the list
    // changes again.
    if (!std::exchange(_changed, false)) return;
    Log::Contain([this] { Files::WriteAtomically(_file, RecordJson::Write(_pending)); });
}

int LocalNotifications::FreeId() const {
    // Finds the lowest number not in use: with 1, 2 and 4 pending it gives 3. Stored entries keep
    // their ids, so this also holds across runs.
    int id = 1;
    while (std::ranges::count(_pending, id, &Entry::id) > 0) ++id;
    return id;
}

std::vector<LocalNotifications::Entry> LocalNotifications::TakeDue() {
    const std::int64_t now = DateTime::LocalNow().UnixSeconds();
    const auto isDue = [now](const Entry& entry) { return entry.at <= now; };
    std::vector<Entry> due;
    std::ranges::copy_if(_pending, std::back_inserter(due), isDue);
    if (std::erase_if(_pending, isDue) > 0) NoteChange();
    return due;
}

Routine LocalNotifications::Deliver() {
    while (true) {
        co_await RealSeconds(kCheckSeconds);
        // TakeDue has already removed these entries and returns its own list, so none is shown
        // twice, and changes to _pending cannot disturb the loop.
        for (const Entry& entry : TakeDue()) _bridge.ShowToast(entry.title + ": " + entry.body);
    }
}
