/*
 * Turns the game's calls into named events with text parameters and passes them to the analytics
 * SDK. Ordinary events go through Send, which logs an exception and carries on, while the last
 * four methods use SendUnguarded directly. SendAndRemember also leaves a key in Preferences. The
 * onboarding and tutorial methods look for that key before they send, which is what limits them to
 * one event per install.
 */
#include "Services/Analytics/AnalyticsManager.h"

#include "Engine/Storage/Preferences.h"
#include "Sdk/AnalyticsSdk.h"
#include "Services/Common/Callbacks.h"

namespace {

using Parameters = std::vector<AnalyticsParameter>;

// An exception passes through to the caller. A false result means that the event was not kept, and
// only SendAndRemember acts on it.
bool SendUnguarded(const std::string& name, const Parameters& parameters) {
    return AnalyticsSdk::Current().LogEvent(name, parameters);
}

void Send(const std::string& name, const Parameters& parameters = {}) {
    Guarded([&] { SendUnguarded(name, parameters); });
}

/// The key is on the disk before the event leaves, so that a game killed in between does not send it twice. An event
/// that fails or is not kept, or whose key cannot reach the disk, takes a new key back, so that it is tried again.
void SendAndRemember(const std::string& key, const std::string& name, const Parameters& parameters = {}) {
    Preferences& preferences = Preferences::Current();
    // Read before SetInt, because afterwards the key is there in any case. A key from an earlier
    // send survives a failure now, which matters for LogClickEvent, since it sends again under a
    // known key.
    const bool known = preferences.HasKey(key);
    const auto forget = [&] {
        if (!known) preferences.DeleteKey(key);
    };
    // By the time the event is sent the key is already on the disk, so deleting it has to be saved
    // as well. Before that point forget alone is enough.
    const auto takeBack = [&] {
        forget();
        preferences.Save();
    };
    Guarded([&] {
        preferences.SetInt(key, 0);
        // Nothing is sent unless the key was both accepted and saved.
        if (!preferences.HasKey(key) || !preferences.Save()) return forget();
        try {
            if (!SendUnguarded(name, parameters)) takeBack();
        } catch (const std::exception&) {
            takeBack();
            // The key is withdrawn first, then the exception goes on to the surrounding Guarded,
            // which logs it.
            throw;
        }
    });
}

}  // namespace

void AnalyticsManager::LogNextStepEvent(const std::string& stepName) {
    // Step "3" is remembered under "step3", but its event is named "3".
    const std::string key = "step" + stepName;
    if (Preferences::Current().HasKey(key)) return;
    Log::Error("STEP " + stepName);
    SendAndRemember(key, stepName);
}

void AnalyticsManager::LogCountSelectEvent(const std::string& eventName) {
    Log::Error("COUNT " + eventName);
    Send(eventName);
}

void AnalyticsManager::LogItemSelectEvent(const std::string& itemName, const std::string& type) {
    Log::Error("SELECT ITEM " + type + itemName);
    // The type becomes part of the event's name: type "gun" with item "a" sends "gun_select" with
    // item = "a".
    Send(type + "_select", {{"item", itemName}});
}

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& error) {
    if (!placement.empty()) return Send(eventName, {{"placement", placement}, {"error", error}});
    Send(eventName, error.empty() ? Parameters{{"placement", placement}} : Parameters{});
}

void AnalyticsManager::LogPassTutorialEvent(const std::string& step) {
    if (!Preferences::Current().HasKey(step)) SendAndRemember(step, "pass_tutorial", {{"step", step}});
}

void AnalyticsManager::LogThemeHomeSelectEvent(const std::string& themeName) {
    Send("theme_home_select", {{"theme", themeName}});
}

void AnalyticsManager::LogThemeTrendingSelectEvent(const std::string& themeName) {
    Send("theme_trending_select", {{"theme", themeName}});
}

void AnalyticsManager::LogClickEvent(const std::string& clickName) {
    // The key is not looked up first, so every click is sent, not just the first.
    SendAndRemember(clickName, "click_event", {{"click", clickName}});
}

void AnalyticsManager::LogLevelCompletedEvent(const std::string& level) {
    Log::Error("LEVEL COMPLETED " + level);
    Send("level_completed", {{"level", level}});
}

void AnalyticsManager::LogLevelFailedEvent(const std::string& level) {
    Send("level_failed", {{"level", level}});
}

void AnalyticsManager::LogCharSelectEvent(const std::string& charName) {
    Send("char_select", {{"char", charName}});
}

void AnalyticsManager::LogEventInGame(const std::string& eventName, const std::string& modeName,
                                      const std::string& selectValue) {
    // The mode is the parameter's name and not its value: "arena" and "3" send arena = "3".
    Send(eventName, {{modeName, selectValue}});
}

void AnalyticsManager::LogSelectMode(const std::string& selectValue) {
    Send("select_" + selectValue);
}

void AnalyticsManager::LogWinLose(const std::string& selectValue) {
    Send(selectValue);
}

void AnalyticsManager::LogWeaponSelectedEvent(const std::string& evName, const std::string& gunName) {
    Send(evName, {{"gun_name", gunName}});
}

void AnalyticsManager::LogSelectSkin(const std::string& vapeType, const std::string& vapeIndex) {
    // Type "a" and index "2" give the skin "a_2". Only an exception reaches the caller, as a false
    // result is dropped here.
    SendUnguarded("select_skin", {{"skin", vapeType + "_" + vapeIndex}});
}

void AnalyticsManager::LogTrickSelect(const std::string& trickIndex) {
    SendUnguarded("select_trick", {{"trick", trickIndex}});
}

void AnalyticsManager::LogBackgroundSelect(const std::string& backgroundIndex) {
    SendUnguarded("select_background", {{"background", backgroundIndex}});
}

void AnalyticsManager::LogJuiceSelect(const std::string& juiceIndex) {
    SendUnguarded("select_juice", {{"juice", juiceIndex}});
}
