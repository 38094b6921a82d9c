#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Framework/Scripts/Extensions/ColorExtension.h"

namespace Framework::SpriteRendererExtension {

inline void SetAlpha(SpriteRenderer& sr, float alpha) {
    sr.SetColor(ColorExtension::WithAlpha(sr.GetColor(), alpha));
}

/// Scales it so that its sprite fills the view. Its distance from the camera is taken along the world's z.
inline void FitCamera(SpriteRenderer& sr, const Camera& camera) {
    const Vec2 view = camera.ViewSizeAt(sr.GetTransform().Position().z - camera.GetTransform().Position().z);
    sr.GetTransform().SetLocalScale(Vec3(view / sr.GetSprite()->Bounds().Extent(), 1));
}

}  // namespace Framework::SpriteRendererExtension
