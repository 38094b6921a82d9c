#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Sdk/NotificationSdk.h"
#include "Services/Notifications/NotificationConfig.h"

/// At the first launch in a calendar month, schedules the reminders for the rest of it: two on each weekday, and four
/// on each Saturday and Sunday.
class NotificationManager : public Component {
public:
    static inline Handle<NotificationManager> instance;

    /// Schedules the month unless that has been done, and clears what is displayed if a notification opened the game.
    void I_OnInit();
    /// Replaces whatever is scheduled.
    void ScheduleNotification();
    void CancelPendingNotificationItem(PendingNotification pending) { Manager().Cancel(pending.id); }

    static bool CheckWeekend(std::chrono::local_days date);

private:
    static NotificationSdk& Manager() { return NotificationSdk::Current(); }

    void OnCreate() override;
    void OnFirstFrame() override;

    void OnInitChannelNoti();
    Routine NotificationSchedule();
    void ScheduleNotiSaveData() const;
    /// Sends the slots of `dateValue` that come after that hour.
    void ScheduleDay(int pastHour);
    void SetUpNoti12amAnd9pm(NotiType type12, NotiType type9, bool isNexMonth);
    void SetUpNotiWeekend(const std::vector<NotiDataConfig>& listData, bool isNexMonth);
    /// That hour of `dateValue` on the wall clock.
    DateTime FireTime(int hourTarget, bool isNexMonth) const;
    std::chrono::year_month_day StartDate() const;

    void SendNotification(NotiType notiType, DateTime fireTime);
    void SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                          std::optional<int> badgeNumber, bool reschedule, const std::string& channel,
                          const std::string& smallIcon, const std::string& largeIcon);
    const std::string& RandomContent() const;

    Handle<NotificationConfig> data;
    std::vector<std::string> contents;
    bool isInited = false;
    std::string channelId = "default_channel";
    int monthNoti = 0;
    int yearNoti = 0;
    int target12am = 12;
    int target9pm = 21;
    int currentDay = 0;
    int currentMonth = 0;
    int currentYear = 0;
    std::chrono::local_days dateValue{};  ///< The day being scheduled.

    BOOST_DESCRIBE_CLASS(NotificationManager, (Component), (), (),
                         (data, contents, isInited, channelId, monthNoti, yearNoti, target12am, target9pm, currentDay,
                          currentMonth, currentYear))
};
