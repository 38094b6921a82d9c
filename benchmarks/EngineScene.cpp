/*
 * Rebuilds the reference scene from the engine's objects and times its frames. The constructor
 * uploads the pictures as sprites and then builds a camera, a backdrop, a turning banner and the
 * balls. On each frame the components ask the shared scene functions for their place or angle at
 * the frame's time, as the bare program does. RunFrame drives all this through the window host and
 * returns the two durations.
 */
#include "EngineScene.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/World.h"
#include "Host/AssetFolders.h"
#include "ReferenceScene.h"

namespace {

/// From pixels of the reference screen to world units around its centre.
Vec3 ToWorld(ReferenceScene::Point point) {
    // Pixels count downwards and world units upwards, so y is turned round: the top left pixel
    // corner (0, 0) becomes (-270, 480) before the division.
    return Vec3(point.x - ReferenceScene::kWidth / 2.f, ReferenceScene::kHeight / 2.f - point.y, 0) /
           Sprite::kPixelsPerUnit;
}

/// The scene's clock, which moves a fixed step each frame, as the bare program's does.
double SceneSeconds() {
    return static_cast<double>(Time::Frame()) * ReferenceScene::kFrameSeconds;
}

class Mover final : public Component {
public:
    explicit Mover(int index) : _index(index) {}

    void OnFrame() override {
        Owner().GetTransform().SetLocalPosition(ToWorld(ReferenceScene::MoverAt(_index, SceneSeconds())));
    }

private:
    int _index;
};

class Turner final : public Component {
public:
    void OnFrame() override {
        // The shared function gives degrees clockwise, while a positive angle here turns the other
        // way.
        Owner().GetTransform().SetLocalEulerAngles({0, 0, -ReferenceScene::BannerTurnAt(SceneSeconds())});
    }
};

std::unique_ptr<Sprite> MakeSprite(Renderer& renderer, const ReferenceScene::Picture& picture) {
    return std::make_unique<Sprite>(renderer.CreateTexture({{picture.width, picture.height}, picture.bytes}));
}

}  // namespace

EngineScene::EngineScene()
    : _host({"Reference scene", Size(ReferenceScene::kWidth, ReferenceScene::kHeight), {}}),
      _runtime(_host.GetPorts(),
               {"Reference scene", "org.example.reference", _data.Path(), {SourceAssetFolder(), BakedAssetFolder()}}) {
    Renderer& renderer = _host.GetPorts().renderer;
    // The order matters: Build picks the sprites by index, 0 for the backdrop, 1 for the banner
    // and 2 for the ball.
    for (const auto& picture : {ReferenceScene::Backdrop(), ReferenceScene::Banner(), ReferenceScene::Ball()}) {
        _sprites.push_back(MakeSprite(renderer, picture));
    }
    Build();
}

void EngineScene::Build() {
    World::Current().ReplaceScenes(std::make_unique<SceneObject>("Reference", SceneObject::Kind::Scene));
    SceneObject& camera = CreateObject("Camera");
    camera.GetTransform().SetLocalPosition({0, 0, -10});
    // The size is half the height of the view, so 480 pixels' worth of units shows exactly the 960
    // pixel high reference screen.
    camera.Add<Camera>().SetOrthographicSize(ReferenceScene::kHeight / 2.f / Sprite::kPixelsPerUnit);

    AddSprite("Backdrop", _sprites[0]);
    AddSprite("Banner", _sprites[1]).Add<Turner>();
    for (int index = 0; index < ReferenceScene::kMovers; ++index) {
        AddSprite("Ball", _sprites[2]).Add(std::make_unique<Mover>(index));
    }
}

SceneObject& EngineScene::AddSprite(const char* name, const std::unique_ptr<Sprite>& sprite) {
    SceneObject& object = CreateObject(name);
    // The renderer gets a plain pointer, and the scene object keeps ownership in its list of
    // sprites. That list is declared before the runtime, so it is destroyed after it.
    object.Add<SpriteRenderer>().SetSprite(sprite.get());
    return object;
}

FrameTimes EngineScene::RunFrame() {
    FrameTimes times;
    times.whole = SecondsOf([this] { _host.RunFrame(_frames); });
    // The step is timed inside the host's frame, so it can be read only after that call.
    times.step = _frames.LastStep();
    return times;
}
