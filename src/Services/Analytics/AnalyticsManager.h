#pragma once

#include <string>

#include "Services/Common/SurvivingManager.h"

/// The game's door to the analytics SDK. A failure to send is logged and the caller goes on.
class AnalyticsManager : public SurvivingManager<AnalyticsManager> {
public:
    bool ISGunMode() const { return isGunMode; }
    void SetISGunMode(bool value) { isGunMode = value; }

    /// A step of the onboarding funnel, sent once per install.
    void LogNextStepEvent(const std::string& stepName);
    void LogCountSelectEvent(const std::string& eventName);
    void LogItemSelectEvent(const std::string& itemName, const std::string& type);
    void LogAdsEvent(const std::string& eventName, const std::string& placement, const std::string& error);

    /// Sent once per install.
    void LogPassTutorialEvent(const std::string& step);
    void LogThemeHomeSelectEvent(const std::string& themeName);
    void LogThemeTrendingSelectEvent(const std::string& themeName);
    void LogClickEvent(const std::string& clickName);
    void LogLevelCompletedEvent(const std::string& level);
    void LogLevelFailedEvent(const std::string& level);
    void LogCharSelectEvent(const std::string& charName);
    void LogEventInGame(const std::string& eventName, const std::string& modeName, const std::string& selectValue);
    void LogSelectMode(const std::string& selectValue);
    void LogWinLose(const std::string& selectValue);
    void LogWeaponSelectedEvent(const std::string& evName, const std::string& gunName);

    // These four let a failure reach the caller.
    void LogSelectSkin(const std::string& vapeType, const std::string& vapeIndex);
    void LogTrickSelect(const std::string& trickIndex);
    void LogBackgroundSelect(const std::string& backgroundIndex);
    void LogJuiceSelect(const std::string& juiceIndex);

private:
    bool isGunMode = false;

    BOOST_DESCRIBE_CLASS(AnalyticsManager, (SurvivingManager<AnalyticsManager>), (), (), (isGunMode))
};
