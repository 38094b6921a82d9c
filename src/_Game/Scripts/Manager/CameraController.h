#pragma once

#include <memory>

#include "Engine/Assets/Sprite.h"
#include "Engine/Graphics/Camera.h"
#include "_Game/Scripts/Utility/MonoSingleton.h"

/// Frames the toy.
class CameraController : public MonoSingleton<CameraController> {
public:
    Event<> OnStartScreenShot;
    Event<> OnFinishScreenShot;

    Handle<Camera> CurrentMainCamera() const { return _currentMainCamera; }
    float aspect() const { return _currentMainCamera->Aspect(); }

    void SetOrthographicSize(float value) { _currentMainCamera->SetOrthographicSize(value); }
    /// Glides to the size, in place of any zoom that is under way.
    void ZoomCamera(float size);
    void StopZoom();
    void SetCamPosX(float value);
    void SetCamPosY(float value);
    /// Back to the origin, at size 10.
    void Normalize();

    /// A 480 x 800 picture of what the camera sees, without the "UI" layer.
    std::unique_ptr<Sprite> ScreenShot();

private:
    Handle<Camera> _currentMainCamera;

    BOOST_DESCRIBE_CLASS(CameraController, (MonoSingleton<CameraController>), (), (), (_currentMainCamera))
};
