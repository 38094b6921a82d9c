#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "App/Playtest/Playtest.h"
#include "Engine/Storage/Files.h"
#include "Support/TemporaryFolder.h"

/// The shipped game, played by real taps. A refused command or an exception in the game fails the test.
class GameTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    static constexpr const char* kWithAds = "{}";
    static constexpr const char* kNoFill = R"({"ads": {"fill": false}})";
    static constexpr const char* kMiddle = "0.5,0.5";

    /// Starts the game, or starts it again on the same data, and goes as far as the language screen.
    void Launch(const char* services = kNoFill, const HeadlessHost::Options& options = {}) {
        game.reset();
        dataFolder.Write("local_services.json", services);
        game.emplace(dataFolder.Path(), options, assets);
        Wait(1.6);
        if (game->Game().Services().FindTarget("consent.accept")) Tap("consent.accept");
        CloseAd();
    }

    /// Plays on a copy of the installed files, from which a member of a file, given as a JSON pointer, is taken out.
    void LeaveOut(const std::string& file, const std::string& member) {
        if (assets.source != _editedAssets.Path()) {
            std::filesystem::copy(assets.source, _editedAssets.Path(), std::filesystem::copy_options::recursive);
            assets.source = _editedAssets.Path();
        }
        const Json::json_pointer pointer(member);
        Json document = ReadJsonFile(assets.source / file);
        document.at(pointer.parent_pointer()).erase(pointer.back());
        Files::WriteAtomically(assets.source / file, ToText(document));
    }

    void LaunchToHome(const char* services = kNoFill) {
        Launch(services);
        WalkToHome();
    }

    void WalkToHome() {
        Tap("LanguageItem[0]");
        Go("LanguageScreen._btnNext");
        Tap("IntroductionScreen._btnNext");
        Tap("IntroductionScreen._btnNext");
        Tap("IntroductionScreen._btnStart");
        Wait(1.5);
    }

    /// From a fresh launch to the toy of a gallery's first card.
    void OpenToy(const std::string& homeButton, const std::string& card) {
        LaunchToHome();
        Go("HomeScreen." + homeButton);
        Go(card + "._btnOnClick");
        events.clear();
    }

    Json Do(const std::string& command) {
        script += command + "\n";
        Json answer = game->Execute(command);
        EXPECT_TRUE(answer["ok"] == true) << command << ": " << answer["error"];
        for (const Json& event : answer["events"]) {
            EXPECT_TRUE(event["kind"] != "exception") << command << ": " << event["text"];
            events.push_back(event);
        }
        return answer["value"];
    }

    void Wait(double seconds) { Do("wait " + std::to_string(seconds)); }
    void Tap(const std::string& target) { Do("tap " + target); }
    Json Get(const std::string& path) { return Do("get " + path); }
    double Number(const std::string& path) { return Get(path).get<double>(); }
    Names Showing() { return Do("showing"); }

    void Hold(double seconds) {
        Do(std::string("press ") + kMiddle);
        Wait(seconds - 1. / 60);
        Do("release");
    }

    /// Taps something that may bring up an interstitial, and closes that.
    void Go(const std::string& target) {
        Tap(target);
        CloseAd();
    }

    void CloseAd() {
        Wait(0.1);
        if (game->Game().Services().FindTarget("ad.close")) Tap("ad.close");
        Wait(0.1);
    }

    /// One member of each event of a kind, since `events` was last cleared.
    Names Each(const std::string& kind, const std::string& member) const {
        Names values;
        for (const Json& event : events) {
            if (event["kind"] == kind) values.push_back(event[member]);
        }
        return values;
    }

    Names Sounds() const { return Each("sound", "clip"); }

    /// When each event of a kind happened, in hundredths of a second after the first event.
    std::vector<long> Times(const std::string& kind) const {
        std::vector<long> times;
        for (const Json& event : events) {
            if (event["kind"] != kind) continue;
            times.push_back(std::lround((event["t"].get<double>() - events.front()["t"].get<double>()) * 100));
        }
        return times;
    }

    TemporaryFolder dataFolder;
    AssetFolders assets = PocketToys::InstalledAssets();
    std::optional<Playtest> game;
    std::vector<Json> events;
    std::string script;  ///< Every command so far.

private:
    TemporaryFolder _editedAssets;
};
