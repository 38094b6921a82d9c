// What the table of tools/bench is made from. Each one that opens a window runs under a display, and every repetition
// starts afresh.

#include <algorithm>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Allocations.h"
#include "BareScene.h"
#include "CrowdScene.h"
#include "EngineScene.h"
#include "Processes.h"
#include "Tour.h"

namespace {

// These frames run before the timed loop, so that the costs of a scene's first frames stay out of
// the result.
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 600;

// Only the body of the loop over the state is timed. Opening the window and warming up happen
// before it.
void ReferenceSceneBare(benchmark::State& state) {
    BareScene scene;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) scene.DrawFrame();
    for (auto _ : state) scene.DrawFrame();
}
BENCHMARK(ReferenceSceneBare)->Name("reference_scene/bare")->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

void ReferenceSceneEngine(benchmark::State& state) {
    EngineScene scene;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) scene.RunFrame();
    for (auto _ : state) scene.RunFrame();
}
BENCHMARK(ReferenceSceneEngine)
    ->Name("reference_scene/engine")
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

// The time reported is the one handed over here, which is why the registrations below ask for
// manual time. Without that, the library would also count the start and end of the child process
// around the first frame.
void Launch(benchmark::State& state, const std::vector<std::string>& command) {
    for (auto _ : state) state.SetIterationTime(Processes::LaunchToFirstFrame(command));
}

// Stands before the registrations because they copy its path while the program's static objects
// are initialised, which goes from top to bottom within a file. All launches of the game share
// this folder, and it stays until the program exits.
const ScratchFolder launchData;

BENCHMARK_CAPTURE(Launch, bare, {Processes::Beside("bare-scene").string(), "1"})
    ->Name("launch/bare")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Launch, game,
                  {Processes::Beside("pocket-toys").string(), "--data-dir", launchData.Path().string(), "--size",
                   "540x960"})
    ->Name("launch/game")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

/// Reports the frames of a busy moment: the 99th percentile of whole frames, and of their steps without the drawing.
void ReportFrames(benchmark::State& state, const std::vector<FrameTimes>& frames) {
    // The two percentiles are sorted out separately, so they may come from different frames. With
    // 600 frames, 0.99 * 599 = 593.01 picks index 593 of the ascending order, which leaves six
    // frames after it.
    std::vector<double> whole, step;
    for (const FrameTimes& frame : frames) {
        whole.push_back(frame.whole);
        step.push_back(frame.step);
    }
    state.counters["frame_p99"] = Percentile(std::move(whole), 0.99);
    state.counters["step_p99"] = Percentile(std::move(step), 0.99);
    state.counters["frames"] = static_cast<double>(frames.size());
}

void Append(std::vector<FrameTimes>& frames, const std::vector<FrameTimes>& more) {
    frames.insert(frames.end(), more.begin(), more.end());
}

/// Opens a toy's first model from the home screen, and times what the player then does with it.
void BusyMoment(benchmark::State& state, const Tour::Toy& toy, std::vector<FrameTimes> (*play)(WindowedGame&)) {
    // The results are the counters; the benchmark's own time also covers opening the game and
    // walking to the toy. A further iteration would overwrite the counters, so these benchmarks
    // are registered with one.
    for (auto _ : state) {
        WindowedGame game;
        game.WalkToHome();
        Tour::OpenFirstModel(game, toy);
        ReportFrames(state, play(game));
    }
}

std::vector<FrameTimes> HoldFire(WindowedGame& game) {
    // The frames of the tap are dropped: only those of the hold are reported.
    game.Tap("GunBtnShotingType[1]");
    return game.Hold(2.5);
}

std::vector<FrameTimes> HoldUltimate(WindowedGame& game) {
    game.Tap("LightSaberInGameScreen._btnUltimate");
    return game.Hold(4);
}

std::vector<FrameTimes> DrawLongAndExhale(WindowedGame& game) {
    std::vector<FrameTimes> frames = game.Hold(3);
    // What follows the hold is part of the busy moment too, so its frames join the same list
    // before the percentiles are taken.
    Append(frames, game.Wait(2.5));
    return frames;
}

// The toys are chosen by their place in the tour's list. HoldFire and HoldUltimate tap a button by
// its name, so each has to stay paired with a toy whose screen has that button; a new order of the
// list would break this.
BENCHMARK_CAPTURE(BusyMoment, held_fire, Tour::kToys[0], HoldFire)
    ->Name("busy/held_fire")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BusyMoment, thunder, Tour::kToys[1], HoldUltimate)
    ->Name("busy/thunder")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BusyMoment, long_puff, Tour::kToys[2], DrawLongAndExhale)
    ->Name("busy/long_puff")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void GalleryScroll(benchmark::State& state) {
    constexpr int kSteps = 30;
    for (auto _ : state) {
        WindowedGame game;
        game.WalkToHome();
        game.Tap(Tour::kToys[0].homeButton);
        game.Wait(1);
        std::vector<FrameTimes> frames;
        // Each pair is the height at which a swipe starts and ends, as a share of the screen. Two
        // swipes go one way and the third comes back.
        for (const auto& [from, to] : {std::pair(0.85, 0.25), std::pair(0.8, 0.2), std::pair(0.25, 0.85)}) {
            frames.push_back(game.Press(fmt::format("0.5,{}", from)));
            for (int step = 1; step <= kSteps; ++step) {
                // One move per frame: the first swipe covers -0.6 in 30 steps of -0.02, so it
                // passes 0.83 and 0.81 and lands on 0.25 exactly at the last step.
                frames.push_back(game.Move(fmt::format("0.5,{}", from + (to - from) * step / kSteps)));
            }
            frames.push_back(game.Release());
            // Whatever the gallery still does in the second after the release counts as well.
            Append(frames, game.Wait(1));
        }
        ReportFrames(state, frames);
    }
}
BENCHMARK(GalleryScroll)->Name("busy/gallery_scroll")->Iterations(1)->Unit(benchmark::kSecond);

/// The longest frame in half a second after a tap that opens something.
double LongestFrameOpening(WindowedGame& game, const std::string& target) {
    // The frame of the press is left out. The list starts with the frame of the release, so it has
    // an element even before the wait adds more, as the search for the maximum requires.
    game.Press(target);
    std::vector<FrameTimes> frames{game.Release()};
    Append(frames, game.Wait(0.5));
    return std::ranges::max(frames, {}, &FrameTimes::whole).whole;
}

/// The longest frame after each first opening of a gallery or a toy.
void FirstOpenings(benchmark::State& state) {
    for (auto _ : state) {
        WindowedGame game;
        game.WalkToHome();
        double most = 0;
        for (const Tour::Toy& toy : Tour::kToys) {
            // The steps depend on each other: home button, first card, back to the gallery, back
            // to the home screen. Each tap needs the screen that the one before leads to, and the
            // waits give it time to arrive. A fresh game is needed as well, since a second visit
            // would no longer be a first opening.
            most = std::max(most, LongestFrameOpening(game, toy.homeButton));
            most = std::max(most, LongestFrameOpening(game, std::string(toy.card) + "[0]._btnOnClick"));
            game.Tap(std::string(toy.screen) + "._btnBack");
            game.Wait(0.5);
            game.Tap(std::string(toy.gallery) + "._btnBack");
            game.Wait(WindowedGame::kHomeButtonsArrive);
        }
        // This comes last because nothing here leads back from that screen.
        state.counters["longest_frame"] = std::max(most, LongestFrameOpening(game, "HomeScreen._btnCharacter"));
    }
}
BENCHMARK(FirstOpenings)->Name("first_openings")->Iterations(1)->Unit(benchmark::kSecond);

/// With advertisements that load, so that none of them retries. A frame is idle when nothing leaves the game in it; the
/// others, such as those in which a native advertisement refreshes, are left out.
void IdleAllocations(benchmark::State& state) {
    constexpr double kAdvertisementsLoaded = 10;
    for (auto _ : state) {
        WindowedGame game(WindowedGame::Advertisements::Shown);
        game.WalkToHome();
        game.Wait(kAdvertisementsLoaded);
        std::uint64_t most = 0;
        int idleFrames = 0;
        for (int frame = 0; frame < kMeasuredFrames; ++frame) {
            // The counter covers the whole process, so what other threads allocate during the
            // frame is included. Both readings are taken right around the frame to keep the
            // benchmark's own work out.
            const std::uint64_t allocationsBefore = Allocations::Count();
            const long eventsBefore = game.OutwardEvents();
            game.RunFrame();
            // A frame that is left out still uses up one of the 600 turns. The number of idle
            // frames is therefore reported too: if it were 0, the maximum would be 0 without
            // meaning anything.
            if (game.OutwardEvents() != eventsBefore) continue;
            ++idleFrames;
            most = std::max(most, Allocations::Count() - allocationsBefore);
        }
        state.counters["most_in_an_idle_frame"] = static_cast<double>(most);
        state.counters["idle_frames"] = idleFrames;
    }
}
BENCHMARK(IdleAllocations)->Name("idle_allocations")->Iterations(1)->Unit(benchmark::kSecond);

void PeakMemory(benchmark::State& state, const std::vector<std::string>& command) {
    for (auto _ : state) state.counters["bytes"] = Processes::PeakMemory(command);
}
BENCHMARK_CAPTURE(PeakMemory, bare, {Processes::Beside("bare-scene").string(), "600"})
    ->Name("peak_memory/bare")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
// Runs this same program again as a child, so that the peak belongs to the tour alone and not to
// benchmarks that ran earlier in this process.
BENCHMARK_CAPTURE(PeakMemory, game, {Processes::Beside("benchmarks").string(), "--tour"})
    ->Name("peak_memory/game")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void Crowd(benchmark::State& state) {
    // The argument is the number of units: 1 gives 40 sprites and one emitter, 10 gives 400 and
    // ten. The constructor already runs the scene in, so the loop needs no warm-up of its own.
    CrowdScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) scene.RunFrame();
}
BENCHMARK(Crowd)->Name("crowd")->Arg(1)->Arg(10)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
