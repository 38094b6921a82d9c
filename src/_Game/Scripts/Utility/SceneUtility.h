#pragma once

#include <vector>

#include "Engine/Physics/FlatCollider.h"
#include "Framework/Scripts/Extensions/GameObjectExtension.h"
#include "Framework/Scripts/Extensions/RendererExtension.h"

/// What cameras see and what rays meet.
namespace FrameWorkUtility {

using Framework::GameObjectExtension::SetLayerRecursively;

/// In front of the camera and within its view, edges included.
bool IsVisible(const Camera& camera, Vec3 position);

inline bool IsObjectVisible(const Camera& camera, const Visual& renderer) {
    return Framework::RendererExtension::IsVisibleFromCamera(renderer, camera);
}

/// Casts rays from `original` to points `distance` apart from `point1` toward `point2`, and last to `point2`, against
/// the layer mask. Fills the list, if there is one, with the first hit on each collider.
void MutipleRayCastAll(std::vector<RayHit>* result, Vec2 original, Vec2 point1, Vec2 point2, float distance, int layer);
/// The nearest hit of the first ray of the same fan that hits anything.
RayHit MutipleRayCast(Vec2 original, Vec2 point1, Vec2 point2, float distance, int layer);

/// Debug lines: a green square that stays for 100 seconds, and its normal in red for one frame.
void DrawPlane(Vec3 normal, Vec3 position);

}  // namespace FrameWorkUtility
