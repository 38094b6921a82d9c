#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Visual.h"

namespace Framework::RendererExtension {

/// Whether any of its bounding box is in the camera's view.
inline bool IsVisibleFromCamera(const Visual& renderer, const Camera& camera) {
    return camera.HasInView(renderer.WorldBounds());
}

}  // namespace Framework::RendererExtension
