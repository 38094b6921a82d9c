/*
 * Fills a world with tweened sprites and smoke emitters in proportion to a size, and steps and
 * draws it without a window. The constructor starts the runtime, builds the scene and runs it
 * until it is in full swing. After that each call of RunFrame moves the host's time and the
 * runtime by the same fixed step.
 */
#include "CrowdScene.h"

#include <fmt/core.h>

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/World.h"
#include "Engine/Tweens/Tweens.h"
#include "Host/AssetFolders.h"

namespace {

constexpr int kWanderersPerUnit = 40;

constexpr const char* kWanderer = R"({"SpriteRenderer": {"sprite": "ui/round-fill", "color": "#80C0FF"}})";
constexpr const char* kSmoke = R"({"ParticleSystem": {
    "sprites": ["effects/smoke-a", "effects/smoke-b"], "loop": true, "playOnEnable": true, "duration": 1,
    "rate": 60, "lifetime": [0.7, 1.2], "speed": [1.2, 3], "direction": [60, 120], "size": [0.5, 1],
    "angle": [0, 360], "spin": [-50, 50], "alphaOverLife": [0.5, 0.4, 0.2, 0]}})";

/// Goes to the other side and back, for ever.
void Wander(Transform& transform, float x) {
    // Each leg starts the next one with the sign turned: after 2.2 comes -2.2, then 2.2 again.
    Tweens::LocalX(transform, x, 1.5f).OnComplete(&transform, [&transform, x] { Wander(transform, -x); });
}

}  // namespace

CrowdScene::CrowdScene(int size)
    : _host({.size = {540, 960}}),
      _runtime(_host.GetPorts(),
               {"Crowd", "org.example.crowd", _data.Path(), {SourceAssetFolder(), BakedAssetFolder()}}) {
    World::Current().ReplaceScenes(std::make_unique<SceneObject>("Crowd", SceneObject::Kind::Scene));
    SceneObject& camera = CreateObject("Camera");
    camera.GetTransform().SetLocalPosition({0, 0, -10});
    camera.Add<Camera>().SetOrthographicSize(4.8f);
    Resources& resources = Resources::Current();
    for (int unit = 0; unit < size; ++unit) {
        for (int index = 0; index < kWanderersPerUnit; ++index) AddWanderer(unit * kWanderersPerUnit + index);
        SceneObject& smoke = World::Current().Place(resources.BuildFromText("Smoke", kSmoke), nullptr);
        // Spreads the emitters over five columns and three rows: unit 7 stands at x = 2 - 2 = 0
        // and y = -4 + 1 = -3.
        smoke.GetTransform().SetLocalPosition({(unit % 5 - 2) * 1.f, -4 + unit % 3, 0});
    }
    // Two seconds of scene time, longer than the longest smoke lifetime of 1.2, so particles
    // already die as new ones appear when measuring begins.
    for (int frame = 0; frame < 120; ++frame) RunFrame();
}

void CrowdScene::AddWanderer(int index) {
    SceneObject& wanderer = World::Current().Place(Resources::Current().BuildFromText("Wanderer", kWanderer), nullptr);
    Transform& transform = wanderer.GetTransform();
    // Ninety rows a tenth of a unit apart, from -4.5 to 4.4; index 95 shares the row of index 5,
    // at -4.
    transform.SetLocalPosition({-2.2f, (index % 90) / 10.f - 4.5f, 0});
    transform.SetLocalScale(Vec3(0.3f));
    // Staggers the starts in 17 steps, so that the tweens do not all end in the same frame.
    Tweens::LocalX(transform, 2.2f, 1.5f)
        .SetDelay(static_cast<float>(index % 17) / 17)
        .OnComplete(&transform, [&transform] { Wander(transform, -2.2f); });
}

void CrowdScene::RunFrame() {
    _host.Advance(Uncapped::kFrame);
    _runtime.Step(Uncapped::kFrame);
    _runtime.Draw();
}
