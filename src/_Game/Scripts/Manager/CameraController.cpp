/*
 * Moves and zooms the main camera, at once or by a tween, and renders it into a sprite for
 * pictures.
 */
#include "_Game/Scripts/Manager/CameraController.h"

#include "Engine/Core/LayerMask.h"
#include "Engine/Runtime/App.h"
#include "Engine/Tweens/Tweens.h"
#include "Framework/Scripts/Extensions/TranformExtension.h"

namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr float kNormalSize = 10;
const Size kScreenShotSize(480, 800);

}  // namespace

void CameraController::ZoomCamera(float size) {
    // An earlier zoom has to end first, or two tweens would drive the size at once.
    StopZoom();
    Tweens::OrthographicSize(*_currentMainCamera, size, kZoomSeconds);
}

void CameraController::StopZoom() {
    Tweens::Kill(*_currentMainCamera);
}

void CameraController::SetCamPosX(float value) {
    Framework::TranformExtension::SetPosX(_currentMainCamera->GetTransform(), value);
}

void CameraController::SetCamPosY(float value) {
    Framework::TranformExtension::SetPosY(_currentMainCamera->GetTransform(), value);
}

void CameraController::Normalize() {
    SetCamPosX(0);
    SetCamPosY(0);
    SetOrthographicSize(kNormalSize);
}

std::unique_ptr<Sprite> CameraController::ScreenShot() {
    OnStartScreenShot.Raise();
    Camera& camera = *_currentMainCamera;
    const std::uint32_t interface = LayerMask::Of(LayerMask::LayerOf("UI")).value;
    // The UI bit is cleared for this render only: if that bit were 32, a mask of 255 would become
    // 223 here and 255 again afterwards.
    camera.SetCullingMask(camera.CullingMask() & ~interface);
    const Pixels pixels = camera.Render(kScreenShotSize);
    camera.SetCullingMask(camera.CullingMask() | interface);
    OnFinishScreenShot.Raise();
    // The caller owns the sprite.
    return std::make_unique<Sprite>(App::GetPorts().renderer.CreateTexture(pixels));
}
