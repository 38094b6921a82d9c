#pragma once

#include <cstdint>
#include <filesystem>

#include "Engine/Types/Describe.h"
#include "Sdk/DeviceBridge.h"
#include "Sdk/Local/LocalPlatform.h"
#include "Sdk/NotificationSdk.h"

/// Keeps the schedule in "notifications.json" of the data folder. One that falls due while the game runs is shown as a
/// toast; one that fell due while it was closed is dropped.
class LocalNotifications : public NotificationSdk, public LocalObject {
public:
    static constexpr const char* kFileName = "notifications.json";

    LocalNotifications(const LocalPlatform& platform, DeviceBridge& bridge);
    ~LocalNotifications() override { SaveChanges(); }

    std::optional<Notification> Create() override { return Notification{}; }
    PendingNotification Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAllScheduled() override;

    // A toast has no channel, cannot start the game and does not outlast it.
    void Initialize(const std::vector<NotificationChannel>&) override {}
    bool WasOpenedFromNotification() const override { return false; }
    void CancelAllDisplayed() override {}

private:
    struct Entry {
        int id = 0;
        std::int64_t at = 0;  ///< What the local clock will read, in seconds from the start of 1970.
        std::string title;
        std::string body;

        BOOST_DESCRIBE_CLASS(Entry, (), (id, at, title, body), (), ())
    };

    void Load();
    void NoteChange();
    void SaveChanges();
    int FreeId() const;
    std::vector<Entry> TakeDue();
    Routine Deliver();

    const LocalPlatform& _platform;
    DeviceBridge& _bridge;
    std::filesystem::path _file;
    std::vector<Entry> _pending;
    bool _changed = false;
};
