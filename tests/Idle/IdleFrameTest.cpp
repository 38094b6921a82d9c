#include "Allocations.h"
#include "Engine/Core/Log.h"
#include "Game/GameTest.h"

namespace {

/// A frame at rest must not touch the heap: on a phone, what it allocates sixty times a second is felt as stutter.
struct IdleFrameTest : GameTest {
    /// Steps and draws one frame, and tells how much it allocated, or nothing when something left the game in it.
    std::optional<std::uint64_t> AllocationsInAFrameAtRest() {
        long outward = 0;
        const Handler<const Json&> countEvent([&outward](const Json&) { ++outward; });
        const Handler<LogLevel, std::string_view> countLine([&outward](LogLevel, std::string_view) { ++outward; });
        game->Game().Services().Reported.Add(countEvent);
        Log::Written.Add(countLine);
        const std::uint64_t before = Allocations::Count();
        game->Game().GetRuntime().Step(Playtest::kFrame);
        game->Game().GetRuntime().Draw();
        const std::uint64_t allocated = Allocations::Count() - before;
        game->Game().Services().Reported.Remove(countEvent);
        Log::Written.Remove(countLine);
        return outward == 0 ? std::optional(allocated) : std::nullopt;
    }
};

TEST_F(IdleFrameTest, AFrameAtHomeAllocatesNothing) {
    constexpr double kAdvertisementsLoaded = 10;
    constexpr int kFrames = 120;
    LaunchToHome(kWithAds);
    Wait(kAdvertisementsLoaded);
    // The first draws set the texts and make the screen's buffers.
    for (int frame = 0; frame < 10; ++frame) AllocationsInAFrameAtRest();
    int idleFrames = 0;
    std::uint64_t most = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto allocated = AllocationsInAFrameAtRest();
        if (!allocated) continue;
        ++idleFrames;
        most = std::max(most, *allocated);
    }
    EXPECT_GT(idleFrames, kFrames / 2);
    EXPECT_EQ(most, 0u) << "allocations in an idle frame";
}

}  // namespace
