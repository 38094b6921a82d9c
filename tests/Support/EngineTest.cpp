/*
 * Starts, restarts and drives a headless engine, one frame of fixed length at a time. Time passes
 * only in RunFrames, which the pointer helpers reach through Send, so a test decides exactly how
 * much of it goes by.
 */
#include "Support/EngineTest.h"

#include <cmath>

#include "Engine/Runtime/App.h"
#include "Engine/Scene/RectTransform.h"
#include "Host/AssetFolders.h"

EngineTest::EngineTest(HeadlessHost::Options options) : host(std::move(options)) {
    Relaunch();
}

EngineTest::~EngineTest() {
    // The runtime ends first, so that exceptions logged while it shuts down count too.
    runtime.reset();
    EXPECT_THAT(log.TakeExceptions(), testing::IsEmpty());
}

void EngineTest::Relaunch(const std::filesystem::path& sourceAssets) {
    // The old runtime must be gone before the new one is built; the assignment alone would let
    // both live at once.
    runtime.reset();
    const AssetFolders assets{sourceAssets.empty() ? SourceAssetFolder() : sourceAssets, BakedAssetFolder()};
    runtime = std::make_unique<Runtime>(host.GetPorts(),
                                        RuntimeSettings{"Test Toys", "org.example.toys", dataFolder.Path(), assets});
    World::Current().ReplaceScenes(std::make_unique<SceneObject>("Test", SceneObject::Kind::Scene));
}

SceneObject& EngineTest::Spawn(std::string_view json, SceneObject* parent) {
    return World::Current().Place(Resources::Current().BuildFromText("Subject", json), parent);
}

SceneObject& EngineTest::SpawnWidget(std::string_view json) {
    return Spawn(json, &Spawn(R"({"rect": {}, "Canvas": {}})"));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        host.Advance(kFrame);
        runtime->Step(kFrame);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounds because the frame is a float: 0.3 seconds come to slightly under 18 frames, which a
    // plain cast would make 17.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineTest::Tap(Vec2 point, int finger) {
    Press(point, finger);
    Release(point, finger);
}

Vec2 EngineTest::CenterOf(const SceneObject& widget) {
    return widget.GetRect().ScreenBounds().Center();
}

unsigned EngineTest::ColorAt(const Pixels& frame, Vec2 point) {
    const Size pixel(point);
    // Rows are stored from the top, four bytes to a pixel. In a 1080 x 1920 frame {20, 1900} is in
    // row 19, at byte (19 * 1080 + 20) * 4 = 82160.
    const auto at = static_cast<std::size_t>((frame.size.y - 1 - pixel.y) * frame.size.x + pixel.x) * 4;
    return frame.bytes.at(at) << 16 | frame.bytes.at(at + 1) << 8 | frame.bytes.at(at + 2);
}

void EngineTest::Send(PointerInput::Kind kind, Vec2 point, int finger) {
    // The runtime counts y from the top: 170 on a screen 1920 high is sent as 1750.
    runtime->Send({kind, finger, {point.x, static_cast<float>(Screen::GetSize().y) - point.y}});
    RunFrames();
}
