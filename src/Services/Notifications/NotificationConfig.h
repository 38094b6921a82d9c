/*
 * Describes the kinds of notification as data: each NotiData entry ties a NotiType to a channel,
 * texts and icons. NotificationManager registers a channel for each entry in dataList, then looks
 * entries up through FindByType when it sends. NotiDataConfig is the lighter pair of a kind and an
 * hour that the scheduler passes around.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Types/Describe.h"

/// DAILY_12_AM is at noon.
BOOST_DEFINE_FIXED_ENUM_CLASS(NotiType, std::int32_t, NONE, DAILY_12_AM, DAILY_9_PM, DAILY_RW_AVAILABLE_12,
                              DAILY_RW_AVAILABLE_9, OFFLINE_3_DAY, STAGE_REQUIRE_12, STAGE_REQUIRE_9, WEEKEND_11AM,
                              WEEKEND_15PM, WEEKEND_19PM, WEEKEND_22PM)

/// The channel and the icons of each kind of notification.
struct NotificationConfig : Asset {
    /// One kind of notification, as the designers configure it.
    class NotiData {
    public:
        const std::string& ChannelID() const { return channelID; }
        void SetChannelID(std::string value) { channelID = std::move(value); }
        const std::string& ChannelName() const { return channelName; }
        void SetChannelName(std::string value) { channelName = std::move(value); }
        const std::string& ChannelDes() const { return channelDes; }
        void SetChannelDes(std::string value) { channelDes = std::move(value); }
        const std::string& SmallIconName() const { return smallIconName; }
        void SetSmallIconName(std::string value) { smallIconName = std::move(value); }
        const std::string& LargeIconName() const { return largeIconName; }
        void SetLargeIconName(std::string value) { largeIconName = std::move(value); }

    private:
        // An enclosing struct has no access to the private members of a nested class, and
        // FindByType needs notiType as its search key.
        friend NotificationConfig;

        std::string channelID;  ///< Also the notification's group.
        std::string channelName;
        std::string channelDes;
        bool canShowBadge = false;
        bool canBypassDnd = false;
        bool enableLights = false;
        bool enableVibration = false;
        std::vector<std::int64_t> virationPattern;
        int explicitID = 0;
        std::string title;
        std::string content;
        std::string group;
        std::string smallIconName;
        std::string largeIconName;
        // An entry left at NONE is found only by a search for NONE, so none of the daily or
        // weekend slots can pick it.
        NotiType notiType = NotiType::NONE;

        // Reflection sees the fields under these exact names, so renaming one, even
        // virationPattern, changes the name it is known by outside the code.
        BOOST_DESCRIBE_CLASS(NotiData, (), (), (),
                             (channelID, channelName, channelDes, canShowBadge, canBypassDnd, enableLights,
                              enableVibration, virationPattern, explicitID, title, content, group, smallIconName,
                              largeIconName, notiType))
    };

    std::vector<NotiData> dataList;

    /// The first entry of that kind, or null.
    const NotiData* FindByType(NotiType type) const {
        // With two entries of one kind the earlier wins. The pointer leads into dataList, so it
        // must not be kept across a change to that vector.
        const auto found = std::ranges::find(dataList, type, &NotiData::notiType);
        return found == dataList.end() ? nullptr : &*found;
    }

    BOOST_DESCRIBE_CLASS(NotificationConfig, (Asset), (dataList), (), ())
};

/// A kind of notification and its hour of the day.
struct NotiDataConfig {
    NotiDataConfig(NotiType kind, int hour) : time(hour), type(kind) {}

    // On the 24-hour clock, as WEEKEND_15PM is paired with 15.
    int time;
    NotiType type;
};

struct ScheduleNotificationProfile {
    int month = 0;
    int year = 0;
};
