/*
 * Answers view and ray queries and draws a plane for debugging. Both ray functions walk the same
 * fan of end points from FanTargets, one gathering a hit for each collider, the other stopping at
 * the first ray that hits.
 */
#include "_Game/Scripts/Utility/SceneUtility.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Engine/Graphics/DebugLines.h"

namespace FrameWorkUtility {
namespace {

constexpr Color kPlaneColor{0, 1, 0, 1};
constexpr Color kNormalColor{1, 0, 0, 1};
constexpr float kPlaneSeconds = 100;

std::vector<Vec2> FanTargets(Vec2 point1, Vec2 point2, float distance) {
    // A length of 10 at a spacing of 4 gives 2.5 steps: points at 0, 4 and 8, then the end point
    // itself.
    const float steps = glm::distance(point1, point2) / distance;
    // A spacing of 0 makes the steps infinite or NaN, which fails this test and leaves only the
    // end point. It also keeps the cast to int below within range.
    const bool countable = std::abs(steps) < static_cast<float>(std::numeric_limits<int>::max());
    std::vector<Vec2> targets;
    for (int i = 0; countable && i <= static_cast<int>(steps); ++i) {
        targets.push_back(point1 + UnitVector(point2 - point1) * static_cast<float>(i) * distance);
    }
    targets.push_back(point2);
    return targets;
}

}  // namespace

bool IsVisible(const Camera& camera, Vec3 position) {
    const Vec3 point = camera.WorldToViewport(position);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1 && point.z > 0;
}

void MutipleRayCastAll(std::vector<RayHit>* result, Vec2 original, Vec2 point1, Vec2 point2, float distance,
                       int layer) {
    if (!result) return;
    result->clear();
    for (const Vec2& target : FanTargets(point1, point2, distance)) {
        for (const RayHit& hit : CastRay(original, target, {layer})) {
            // The hit that stays is from the earliest ray to meet the collider, not from the
            // nearest one.
            if (std::ranges::count(*result, hit.collider, &RayHit::collider) == 0) result->push_back(hit);
        }
    }
}

RayHit MutipleRayCast(Vec2 original, Vec2 point1, Vec2 point2, float distance, int layer) {
    for (const Vec2& target : FanTargets(point1, point2, distance)) {
        const std::vector<RayHit> hits = CastRay(original, target, {layer});
        if (!hits.empty()) return hits.front();
    }
    return {};
}

void DrawPlane(Vec3 normal, Vec3 position) {
    const Vec3 unit = UnitVector(normal);
    // Facing forward or straight back, the cross product with forward has no direction.
    const bool alongZ = glm::length(Vec2(unit)) <= 1e-5f;
    // Half a diagonal of the square, as long as the normal: a normal of (0, 0, 2) puts each corner
    // 2 from the centre.
    const Vec3 u = UnitVector(glm::cross(normal, alongZ ? Vec3(0, 1, 0) : Vec3(0, 0, 1))) * glm::length(normal);
    const Vec3 v = glm::cross(unit, u);
    // The first two pairs are the diagonals, the other four the sides.
    for (const auto& [from, to] : {std::pair(u, -u), {v, -v}, {u, v}, {v, -u}, {-u, -v}, {-v, u}}) {
        DebugLines::Current().Add({position + from, position + to, kPlaneColor, kPlaneSeconds});
    }
    DebugLines::Current().Add({position, position + normal, kNormalColor});
}

}  // namespace FrameWorkUtility
