/*
 * Runs a host whose time moves by Advance instead of by waiting, so sound endings and dates can be
 * checked to a hundredth of a second, and checks which texts are refused as a local time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Host/AssetFolders.h"
#include "Host/Headless/HeadlessHost.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

TEST(HeadlessHost, VoicesEndOnTheVirtualClockAndOnlyCutOnesAreReported) {
    HeadlessHost host;
    std::vector<std::string> heard;
    host.SoundStarted.Add([&](const Playback& playback) { heard.push_back(playback.loop ? "loop" : "once"); });
    host.SoundStopped.Add([&](const Playback& playback) { heard.push_back(playback.loop ? "loop cut" : "once cut"); });
    const auto file = BakedAssetFolder() / "sounds/reload.wav";
    // Two bytes a sample, 44100 samples a second. The size includes the header, but 44 bytes of it
    // would add only 0.5 ms, well inside the 10 ms margins below.
    const double length = static_cast<double>(file_size(file)) / (2 * 44100);

    auto once = host.GetPorts().audio.Play({.file = file});
    auto loop = host.GetPorts().audio.Play({.file = file, .loop = true});
    EXPECT_FALSE(host.GetPorts().audio.Play({.file = "missing.wav", .loop = true})->IsPlaying());
    host.Advance(length - 0.01);
    EXPECT_TRUE(once->IsPlaying());
    host.Advance(0.02);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());

    // The first voice has already ended, so its release reports nothing; the loop would never end
    // by itself and is cut.
    once.reset();
    loop.reset();
    EXPECT_THAT(heard, ElementsAre("once", "loop", "loop cut"));
}

TEST(HeadlessHost, TheDateFollowsTheFrames) {
    HeadlessHost host({.start = *ParseLocalTime("2026-12-31T23:59:30")});
    // 3600 steps of 1/60 s make one minute, and their rounding must not show in the date.
    for (int frame = 0; frame < 60 * 60; ++frame) host.Advance(1.0 / 60);
    EXPECT_EQ(host.GetPorts().device.Now(), ParseLocalTime("2027-01-01T00:00:30"));
}

TEST(LocalTime, RejectsWhatIsNoTime) {
    for (const char* text : {"", "2026-06-10", "2026-02-30T10:00:00", "2026-06-10T13:30:00Z", "9999-01-01T00:00:00"}) {
        EXPECT_FALSE(ParseLocalTime(text)) << text;
    }
}

}  // namespace
