#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Ambient.h"
#include "Engine/Core/DateTime.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string body;
    std::string group;
    DateTime deliveryTime;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
};

/// Names a notification that has been scheduled.
struct PendingNotification {
    int id = 0;
};

/// Delivers notifications at their times, and keeps the pending ones between runs.
class NotificationSdk : public Ambient<NotificationSdk> {
public:
    virtual ~NotificationSdk() = default;

    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    /// A blank one, or nothing where none can be delivered.
    virtual std::optional<Notification> Create() = 0;
    virtual PendingNotification Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;

    virtual bool WasOpenedFromNotification() const = 0;
    virtual void CancelAllDisplayed() = 0;
};
