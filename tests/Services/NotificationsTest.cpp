/*
 * Launches the services at chosen local times and checks which notifications they schedule, show
 * and clear. The helpers set the host's clock, run frames and take the reports of the local
 * services. The data folder outlasts a launch, so each launch in a test finds the month and the
 * schedule that earlier ones left, and the order of launches matters.
 */
#include "Engine/Runtime/App.h"
#include "Engine/Storage/Preferences.h"
#include "Services/FakeSdks.h"
#include "Services/Notifications/NotificationManager.h"
#include "Services/ServiceTypes.h"
#include "Support/LocalServicesTest.h"
#include "Support/TimeZone.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class NotificationsTest : public LocalServicesTest {
protected:
    NotificationsTest() { RegisterServiceTypes(); }

    void SetClock(std::string_view time) {
        // A time before the present gives a negative step, which is how a test sets the clock
        // back.
        host.Advance(std::chrono::duration<double>(ParseLocalTime(time).value() - Device::Current().Now()).count());
    }

    /// Gives the times that the launch scheduled, as "MM-DDTHH:MM".
    std::vector<std::string> LaunchAt(std::string_view time, const std::string& fields = "{}") {
        SetClock(time);
        StartLocalServices();
        Spawn(R"({"template": "Services/Services", "NotificationManager": )" + fields + "}");
        RunFrames(3);
        std::vector<std::string> times = TakeReports("notification");
        // Drops the year and the seconds: "2026-03-28T22:00:00" becomes "03-28T22:00".
        for (std::string& report : times) report = report.substr(5, 11);
        return times;
    }

    std::vector<std::string> ToastsAt(std::string_view time) {
        SetClock(time);
        // Toasts due within the second after `time` count too.
        RunSeconds(1);
        return TakeReports("toast");
    }

    // Its clocks go forward on 29 March 2026.
    TimeZone zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
};

TEST_F(NotificationsTest, EachNewMonthGetsTheSlotsThatAreStillAhead) {
    // Weekends have slots at 11, 15, 19 and 22, other days at 12 and 21. This Saturday's 19:00 has
    // passed by one second, and the hours hold across the clock change.
    EXPECT_THAT(LaunchAt("2026-03-28T19:00:01"),
                ElementsAre("03-28T22:00", "03-29T11:00", "03-29T15:00", "03-29T19:00", "03-29T22:00", "03-30T12:00",
                            "03-30T21:00", "03-31T12:00", "03-31T21:00"));
    // On Wednesday the 10th only 21:00 is left. The 20 days after it are 14 weekdays and 6 weekend
    // days, which makes 53 in all.
    EXPECT_EQ(LaunchAt("2026-06-10T13:30:00").size(), 1 + 14 * 2 + 6 * 4u);
    EXPECT_THAT(LaunchAt("2026-06-11T09:00:00"), IsEmpty()) << "the same month";
    EXPECT_THAT(LaunchAt("2026-05-11T09:00:00"), IsEmpty()) << "a clock set back";
    EXPECT_THAT(LaunchAt("2026-12-31T21:30:00"), IsEmpty()) << "too late in the month";
    // The December launch scheduled nothing, yet its month is recorded.
    EXPECT_EQ(Preferences::Current().GetInt("monthNoti"), 12);
    EXPECT_EQ(Preferences::Current().GetInt("YeahNoti"), 2026);
    EXPECT_THAT(LaunchAt("2027-01-31T18:59:00"), ElementsAre("01-31T19:00", "01-31T22:00"));
    EXPECT_THAT(LaunchAt("2028-02-28T12:10:00"), ElementsAre("02-28T21:00", "02-29T12:00", "02-29T21:00"));
}

TEST_F(NotificationsTest, TheScheduleOutlastsTheRunAndShowsWhatFallsDue) {
    LaunchAt("2026-03-27T13:30:00");
    // The month is the same, so this launch schedules nothing and the toast at 11:00 comes from
    // the stored schedule. Slots that fell due between the runs give no toast.
    LaunchAt("2026-03-29T10:00:00", R"({"contents": []})");
    EXPECT_THAT(ToastsAt("2026-03-29T10:59:50"), IsEmpty());
    EXPECT_THAT(ToastsAt("2026-03-29T11:00:00"), ElementsAre(StartsWith(App::ProductName())));
    EXPECT_THAT(ToastsAt("2026-03-29T11:00:05"), IsEmpty());

    // Without texts nothing new is scheduled, and the old slot at 15:00 is gone as well.
    NotificationManager::instance->ScheduleNotification();
    EXPECT_THAT(log.lines, Contains("There is no text for a notification."));
    EXPECT_THAT(ToastsAt("2026-03-29T15:00:00"), IsEmpty());
}

TEST_F(NotificationsTest, ADamagedScheduleIsLoggedAndCountsAsEmpty) {
    LaunchAt("2026-06-10T13:30:00");
    Files::WriteAtomically(dataFolder.Path() / "notifications.json", R"([{"at": "soon"}])");
    // The month is already recorded, so nothing replaces the lost schedule and 21:00 passes
    // without a toast.
    LaunchAt("2026-06-10T14:00:00");
    EXPECT_THAT(log.lines, Contains(HasSubstr("notifications.json")));
    EXPECT_THAT(ToastsAt("2026-06-10T21:00:00"), IsEmpty());
}

TEST_F(NotificationsTest, OnlyALaunchFromANotificationClearsTheDisplayedOnes) {
    struct Launch {
        const char* time;
        bool isFromNotification;
        bool schedules;
        int clears;
    };
    // The rows share one data folder, so each depends on those before it: the second schedules
    // nothing because the first took June.
    for (const auto& [time, isFromNotification, schedules, clears] : std::initializer_list<Launch>{
             {"2026-06-10T13:30:00", false, true, 0},
             {"2026-06-10T14:00:00", true, false, 1},  // The clearing does not wait for a new month.
             {"2026-07-01T09:00:00", true, true, 1},
             {"2026-07-02T09:00:00", false, false, 0},
         }) {
        SetClock(time);
        StartLocalServices();
        // A new fake for each pass starts its counts afresh. Its flag must be set before the
        // services are spawned.
        FakeNotifications notifications;
        notifications.wasOpenedFromNotification = isFromNotification;
        Spawn(R"({"template": "Services/Services"})");
        RunFrames(3);
        EXPECT_EQ(notifications.scheduled > 0, schedules) << time;
        EXPECT_EQ(notifications.displayedClears, clears) << time;
    }
}

}  // namespace
