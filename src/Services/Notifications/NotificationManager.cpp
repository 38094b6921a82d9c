/*
 * Fills the rest of the current month with reminders, once per calendar month. OnCreate notes the
 * date, then OnFirstFrame keeps a single instance, registers the channels and calls I_OnInit,
 * which compares that date with the month stored in Preferences. When a later month has begun,
 * NotificationSchedule walks dateValue up to the last day and ScheduleDay picks the slots of each
 * day. FireTime turns a slot into a moment by reading dateValue, so that field has to be set
 * before any slot is sent.
 */
#include "Services/Notifications/NotificationManager.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Runtime/App.h"
#include "Engine/Storage/Preferences.h"
#include "Services/Common/Callbacks.h"

namespace chrono = std::chrono;

namespace {

// Both keys name values already stored on players' devices. Changing either text loses track of
// the month that was scheduled last.
constexpr char kMonthKey[] = "monthNoti";
constexpr char kYearKey[] = "YeahNoti";
// Lies below every real hour, so on a day after today no slot counts as past.
constexpr int kNoHour = -1;

// Counts the days to the same day of the next month, cut to that month's last day. From 31 January
// 2023 the target is 28 February, which gives 28 days; from 15 March it is 15 April, which gives
// 31.
chrono::days LengthOfMonthFrom(chrono::year_month_day date) {
    const chrono::year_month next = date.year() / date.month() + chrono::months(1);
    const chrono::year_month_day later = next / std::min(date.day(), (next / chrono::last).day());
    return chrono::local_days(later) - chrono::local_days(date);
}

std::vector<NotiDataConfig> WeekendSlotsAfter(int hour) {
    using enum NotiType;
    std::vector<NotiDataConfig> slots{{WEEKEND_11AM, 11}, {WEEKEND_15PM, 15}, {WEEKEND_19PM, 19}, {WEEKEND_22PM, 22}};
    // A slot in the current hour is dropped too: at 15:40 the hour is 15, so only 19 and 22
    // remain.
    std::erase_if(slots, [hour](const NotiDataConfig& slot) { return slot.time <= hour; });
    return slots;
}

}  // namespace

void NotificationManager::OnCreate() {
    const chrono::year_month_day today(DateTime::LocalNow().Date());
    currentDay = static_cast<int>(static_cast<unsigned>(today.day()));
    currentMonth = static_cast<int>(static_cast<unsigned>(today.month()));
    currentYear = static_cast<int>(today.year());
}

void NotificationManager::OnFirstFrame() {
    // A second copy leaves before it touches the channels or the schedule, so the month is not
    // scheduled twice.
    if (instance) return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossScenes();
    if (!isInited) OnInitChannelNoti();
    I_OnInit();
}

// Has to run before anything is sent, since each notification names one of these channels. Both
// OnFirstFrame and ScheduleNotification check isInited for that reason.
void NotificationManager::OnInitChannelNoti() {
    std::vector<NotificationChannel> channels;
    for (const auto& entry : data->dataList)
        channels.push_back({entry.ChannelID(), entry.ChannelName(), entry.ChannelDes()});
    Manager().Initialize(channels);
    isInited = true;
}

void NotificationManager::I_OnInit() {
    monthNoti = Preferences::Current().GetInt(kMonthKey);
    yearNoti = Preferences::Current().GetInt(kYearKey);
    // The pairs compare the year first, so January 2025 counts as later than December 2024
    // although its month number is smaller.
    if (std::pair(currentYear, currentMonth) > std::pair(yearNoti, monthNoti)) ScheduleNotification();
    if (Manager().WasOpenedFromNotification()) Manager().CancelAllDisplayed();
}

void NotificationManager::ScheduleNotification() {
    if (!isInited) OnInitChannelNoti();
    StartRoutine(NotificationSchedule());
}

Routine NotificationManager::NotificationSchedule() {
    // Clears the old schedule first, so that a repeated call does not leave two reminders for one
    // slot.
    Manager().CancelAllScheduled();
    const DateTime now = DateTime::LocalNow();
    // Whole hours since local midnight: 14:35 gives 14.
    const int hour = static_cast<int>(chrono::floor<chrono::hours>(now.reading - now.Date()).count());
    monthNoti = currentMonth;
    yearNoti = currentYear;
    ScheduleNotiSaveData();

    const chrono::local_days lastDay(chrono::year(currentYear) / currentMonth / chrono::last);
    // The date noted in OnCreate may lie behind the clock by now, and the later of the two keeps
    // past days out. If the clock has already moved into the next month, the loop below does not
    // run.
    dateValue = std::max(chrono::local_days(StartDate()), now.Date());
    // Only today has hours behind it. Launched on a weekday at 14:35, today gets just the 21:00
    // reminder, and the days after it get their full set.
    for (; dateValue <= lastDay; dateValue += chrono::days(1)) ScheduleDay(dateValue == now.Date() ? hour : kNoHour);
    co_await NextFrame();
}

void NotificationManager::ScheduleNotiSaveData() const {
    Preferences::Current().SetInt(kMonthKey, monthNoti);
    Preferences::Current().SetInt(kYearKey, yearNoti);
}

void NotificationManager::ScheduleDay(int pastHour) {
    if (CheckWeekend(dateValue)) {
        Log::Error(std::string("===date: ") + (chrono::weekday(dateValue) == chrono::Saturday ? "Saturday" : "Sunday"));
        SetUpNotiWeekend(WeekendSlotsAfter(pastHour), false);
    } else if (pastHour < target9pm) {
        // NONE tells SetUpNoti12amAnd9pm to leave out the noon reminder. From 12:00 to 20:59 only
        // the evening one is sent, and from 21:00 the branch is not entered at all.
        const NotiType noon = pastHour < target12am ? NotiType::DAILY_12_AM : NotiType::NONE;
        SetUpNoti12amAnd9pm(noon, NotiType::DAILY_9_PM, false);
    }
}

bool NotificationManager::CheckWeekend(chrono::local_days date) {
    const chrono::weekday day(date);
    return day == chrono::Saturday || day == chrono::Sunday;
}

void NotificationManager::SetUpNoti12amAnd9pm(NotiType type12, NotiType type9, bool isNexMonth) {
    if (type12 != NotiType::NONE) SendNotification(type12, FireTime(target12am, isNexMonth));
    SendNotification(type9, FireTime(target9pm, isNexMonth));
}

void NotificationManager::SetUpNotiWeekend(const std::vector<NotiDataConfig>& listData, bool isNexMonth) {
    for (const NotiDataConfig& slot : listData) SendNotification(slot.type, FireTime(slot.time, isNexMonth));
}

DateTime NotificationManager::FireTime(int hourTarget, bool isNexMonth) const {
    const chrono::local_days day = isNexMonth ? dateValue + LengthOfMonthFrom(StartDate()) : dateValue;
    // Adds the sub-second part of the current time, so the result can lie up to a second after the
    // full hour.
    const DateTime::Ticks fraction = DateTime::LocalNow().reading.time_since_epoch() % chrono::seconds(1);
    return {day + chrono::hours(hourTarget) + fraction, DateTime::Kind::Local};
}

chrono::year_month_day NotificationManager::StartDate() const {
    return chrono::year(currentYear) / currentMonth / currentDay;
}

void NotificationManager::SendNotification(NotiType notiType, DateTime fireTime) {
    Guarded([&] {
        const NotificationConfig::NotiData* entry = data->FindByType(notiType);
        // A kind that the designers have not configured is skipped without a message.
        if (!entry) return;
        SendNotification(App::ProductName(), RandomContent(), fireTime, std::nullopt, false, entry->ChannelID(),
                         entry->SmallIconName(), entry->LargeIconName());
    });
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                                           std::optional<int> badgeNumber, bool /*reschedule*/,
                                           const std::string& channel, const std::string& smallIcon,
                                           const std::string& largeIcon) {
    std::optional<Notification> notification = Manager().Create();
    if (!notification) return;
    notification->title = title;
    notification->body = body;
    // An entry without a channel ID falls back to the default channel's name.
    notification->group = channel.empty() ? channelId : channel;
    notification->deliveryTime = deliveryTime;
    notification->smallIcon = smallIcon;
    notification->largeIcon = largeIcon;
    if (badgeNumber) notification->badgeNumber = badgeNumber;
    Manager().Schedule(*notification);
}

const std::string& NotificationManager::RandomContent() const {
    // Without this check an empty list would leave no valid index to pick.
    if (contents.empty()) throw IndexError("There is no text for a notification.");
    return contents[static_cast<std::size_t>(Random::Range(0, static_cast<int>(contents.size())))];
}
