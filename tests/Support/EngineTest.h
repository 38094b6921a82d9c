#pragma once

#include <memory>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Runtime/Runtime.h"
#include "Host/Headless/HeadlessHost.h"
#include "Support/LogRecorder.h"
#include "Support/TemporaryFolder.h"

/// A running engine with an empty scene, on a 1080 x 1920 headless screen, so that a layout unit is a pixel. A logged
/// exception fails the test unless the test takes it from `log`.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    explicit EngineTest(HeadlessHost::Options options = {.size = {1080, 1920}});
    ~EngineTest() override;

    /// Quits, and launches again on the same data folder. Without a folder of JSON assets it uses the game's own.
    void Relaunch(const std::filesystem::path& sourceAssets = {});

    /// Builds an object from JSON in the form of a template, and brings it alive.
    SceneObject& Spawn(std::string_view json, SceneObject* parent = nullptr);
    /// The same for a widget, which is put on a canvas of its own.
    SceneObject& SpawnWidget(std::string_view json);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Each sends one event and runs one frame. Points are pixels from the screen's lower left.
    void Press(Vec2 point, int finger = 0) { Send(PointerInput::Kind::Press, point, finger); }
    void Move(Vec2 point, int finger = 0) { Send(PointerInput::Kind::Move, point, finger); }
    void Release(Vec2 point, int finger = 0) { Send(PointerInput::Kind::Release, point, finger); }
    void Tap(Vec2 point, int finger = 0);
    static Vec2 CenterOf(const SceneObject& widget);

    /// The colour at a point of a captured frame, as 0xRRGGBB.
    static unsigned ColorAt(const Pixels& frame, Vec2 point);

    TemporaryFolder dataFolder;
    LogRecorder log;
    HeadlessHost host;
    std::unique_ptr<Runtime> runtime;

private:
    void Send(PointerInput::Kind kind, Vec2 point, int finger);
};
