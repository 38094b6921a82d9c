/*
 * Runs the real window host on SDL's dummy video driver and software renderer, so no screen is
 * needed. Tests push SDL events from the actions of a Script, one action a frame, and the host
 * turns them into calls that the script writes down. When the actions run out the script raises a
 * signal, which is what makes Run return. Sound is checked by having SDL write it to a file. The
 * environment variables must be set before a host is made, so the fixture holds them as members.
 */
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <sys/stat.h>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Core/Event.h"
#include "Engine/Storage/Files.h"
#include "Host/AssetFolders.h"
#include "Host/Window/WindowHost.h"
#include "Support/PipeWatch.h"
#include "Support/TemporaryFolder.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

/// Sets or clears an environment variable for one test.
class Variable {
public:
    // The old value is copied before the change, because the pointer from getenv may not outlive
    // it. The name is kept only as a pointer and must live as long as this object.
    Variable(const char* name, const char* value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        Set(value);
    }
    // A variable that was not set before is removed again, not left empty.
    ~Variable() { Set(_before ? _before->c_str() : nullptr); }

private:
    void Set(const char* value) { value ? setenv(_name, value, 1) : unsetenv(_name); }

    const char* _name;
    std::optional<std::string> _before;
};

/// Runs one action in each frame, then asks the process to end with a signal.
struct Script final : Application {
    explicit Script(std::vector<Action> actions) : actions(std::move(actions)) {}

    void Send(const PointerInput& input) override {
        // Indexed by the input's kind, so the words must stay in the order of that enumeration.
        constexpr std::array kKinds{"press", "move", "release", "wheel"};
        seen.push_back(fmt::format("{} {} at {:.0f},{:.0f}", kKinds.at(static_cast<int>(input.kind)), input.finger,
                                   input.position.x, input.position.y));
    }
    // Counts only the actions that ran; the frame that raises the signal leaves the number as it
    // is.
    void Step(double) override { steps < std::ssize(actions) ? actions[steps++]() : void(std::raise(ending)); }
    void Draw() override { ++draws; }
    void SetPaused(bool paused) override { seen.emplace_back(paused ? "paused" : "resumed"); }
    FramePacing Pacing() const override { return {}; }
    void Stop(std::string reason) override { seen.push_back("stop: " + reason); }

    std::vector<Action> actions;
    std::vector<std::string> seen;
    int steps = 0;
    int draws = 0;
    int ending = SIGTERM;
};

void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

// SDL gives finger positions as fractions of the window: in the 100 by 200 window, x = 0.1 is
// heard as 10,100. Mouse positions are in pixels.
void Touch(Uint32 type, SDL_FingerID finger, float x) {
    Push({.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = 0.5f}});
}

void Click(Uint32 type, Uint8 button) {
    Push({.button = {.type = type, .button = button, .x = 3, .y = 4}});
}

void Tap(SDL_Keycode key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) Push({.key = {.type = type, .keysym = {.sym = key}}});
}

class InAWindow : public testing::Test {
protected:
    /// What the sound device played while the action ran.
    std::vector<float> Record(const std::function<void(AudioDevice&)>& action) {
        // The process number keeps tests that run side by side from writing to the same file.
        const std::string file = fmt::format("{}recording-{}.raw", testing::TempDir(), getpid());
        const Variable driver("SDL_AUDIODRIVER", "disk");
        const Variable output("SDL_DISKAUDIOFILE", file.c_str());
        // The host is a temporary, gone at the end of this statement, so the recording is finished
        // before it is read.
        action(WindowHost(options).GetPorts().audio);
        const std::string bytes = Files::Read(file);
        std::filesystem::remove(file);
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    // Waits in real time. The count must be at least one, and since all voices play the same
    // sound, the last one started is the last to end. The voices are held until then because
    // releasing one would stop it.
    static void PlayToTheEnd(AudioDevice& audio, Playback playback, int count) {
        playback.file = BakedAssetFolder() / "sounds/button_click.wav";
        std::vector<std::unique_ptr<Voice>> voices(count);
        for (auto& voice : voices) {
            voice = audio.Play(playback);
            EXPECT_TRUE(voice->IsPlaying());
        }
        while (voices.back()->IsPlaying()) std::this_thread::sleep_for(5ms);
    }

    Variable video{"SDL_VIDEODRIVER", "dummy"};
    Variable painter{"SDL_RENDER_DRIVER", "software"};
    // SDL has no audio driver of this name, so hosts run without a sound device unless Record
    // selects the disk driver.
    Variable noSound{"SDL_AUDIODRIVER", "none"};
    WindowHost::Options options{"Test", Size(100, 200)};
};

TEST_F(InAWindow, NumbersFingersAndReleasesThemWithTheFocus) {
    // While two fingers are down, the first left click is not heard, and the right button never
    // is. Lifting finger 51 frees number 0, which the next left click takes. Losing the focus
    // releases both at -1,-1, so the real releases that follow must add nothing.
    WindowHost host(options);
    Script script({[] {
        Touch(SDL_FINGERDOWN, 51, 0.1f);
        Touch(SDL_FINGERDOWN, 52, 0.2f);
        Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
        Touch(SDL_FINGERUP, 51, 0.3f);
        Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
        Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
        Touch(SDL_FINGERMOTION, 52, 0.4f);
        Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
        Touch(SDL_FINGERUP, 52, 0.4f);
        Click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
    }});
    host.Run(script);
    EXPECT_THAT(script.seen,
                ElementsAre("press 0 at 10,100", "press 1 at 20,100", "release 0 at 30,100", "press 0 at 3,4",
                            "move 1 at 40,100", "release 0 at -1,-1", "release 1 at -1,-1"));
}

// Each of them would otherwise end the process at once, without the game's quit steps.
TEST_F(InAWindow, AClosedTerminalOrAnInterruptQuitsTheGameAndABrokenPipeIsIgnored) {
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) {
        WindowHost host(options);
        // Left to its default, SIGPIPE would end the test process right here.
        Script script({[] { std::raise(SIGPIPE); }});
        script.ending = ending;
        host.Run(script);
        EXPECT_EQ(script.steps, 1) << strsignal(ending);
    }
}

// The icon is installed with the game, as every other picture is, so one that cannot be read stops it, naming it.
TEST_F(InAWindow, AnIconThatCannotBeReadStopsTheGameNamingIt) {
    const TemporaryFolder folder;
    const std::filesystem::path empty = folder.Write("empty.png", "");
    const std::filesystem::path pipe = folder.Path() / "pipe.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const PipeWatch watch(pipe, PipeWatch::End::Reading, 5s);
    for (const auto& [icon, reason] : {std::pair{empty, "empty.png"}, {pipe, "pipe.png is not a regular file"}}) {
        options.icon = icon;
        // Making the host must not throw for a bad icon; the reason arrives through the script's
        // Stop.
        WindowHost host(options);
        Script script({[] {}});
        host.Run(script);
        EXPECT_THAT(script.seen, testing::Contains(testing::HasSubstr(reason)));
    }
    EXPECT_FALSE(watch.HasFired()) << "The window waited at the pipe";
}

TEST_F(InAWindow, KeysShakeTheDeviceAndSwitchItsNetwork) {
    WindowHost host(options);
    const Device& device = host.GetPorts().device;
    std::vector<float> forces;
    // The first action is replaced below, so nine forces are recorded, all after the keys were
    // pushed. Press and release are queued together, so the shake has to outlast the key and then
    // settle at exactly 1.
    std::vector<Action> actions(10, [&] { forces.push_back(glm::length(device.Acceleration())); });
    actions[0] = [] { Tap(SDLK_SPACE), Tap(SDLK_F2); };
    Script script(actions);
    host.Run(script);
    EXPECT_GT(forces.front(), 2);
    EXPECT_EQ(forces.back(), 1);
    EXPECT_EQ(device.Network(), Reachability::None);
}

TEST_F(InAWindow, DrawsNothingInTheBackground) {
    WindowHost host(options);
    Script script({[] { Push({SDL_APP_WILLENTERBACKGROUND}); }, [] {}, [] { Push({SDL_APP_DIDENTERFOREGROUND}); }});
    host.Run(script);
    EXPECT_THAT(script.seen, ElementsAre("paused", "resumed"));
    // Four steps run, counting the one that raises the signal, but only two are drawn. Steps go on
    // in the background, or the third action could not bring the game back.
    EXPECT_EQ(script.draws, 2);
}

TEST_F(InAWindow, VoicesAddUpWithoutClipping) {
    const auto loudness = [this](Playback playback, int count) {
        const auto samples = Record([&](AudioDevice& audio) { PlayToTheEnd(audio, playback, count); });
        EXPECT_THAT(samples, testing::Each(testing::FloatNear(0, 0.999f)));
        // The sum of squares, added up as double because of the 0.0.
        return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    };
    const double one = loudness({}, 1);
    EXPECT_GT(one, 1);
    // Forty voices added plainly would be up to 1600 times as strong and far beyond the range.
    // Holding them within it must still leave them more than four times as strong as one.
    EXPECT_GT(loudness({}, 40), 4 * one);
    // A muted voice still has to play to its end, but adds only zeros.
    EXPECT_EQ(loudness({.muted = true}, 1), 0);
}

TEST_F(InAWindow, VoicesEndWithoutASoundDevice) {
    // Returns only if the voice ends by itself, with no device asking for its samples.
    PlayToTheEnd(WindowHost(options).GetPorts().audio, {}, 1);
}

}  // namespace
