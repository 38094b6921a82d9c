/*
 * Finds where segments meet flat shapes. CastRay asks each collider on the layers for its Entry,
 * which moves the segment into the shape's own space and leaves the geometry to LocalEntry. Shares
 * of the way are unchanged by that move, so the result also holds in the world.
 */
#include "Engine/Physics/FlatCollider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/World.h"

std::vector<Handle<FlatCollider>> FlatCollider::OnLayers(LayerMask layers) {
    auto colliders = World::Current().FindAll<FlatCollider>();
    std::erase_if(colliders, [layers](const Handle<FlatCollider>& collider) {
        return !collider->IsRunning() || (LayerMask::Of(collider->Owner().Layer()).value & layers.value) == 0;
    });
    return colliders;
}

std::optional<float> FlatCollider::Entry(Vec2 from, Vec2 to) const {
    const Mat4 matrix = GetTransform().WorldMatrix();
    const glm::mat2 axes(matrix);
    // An object scaled to zero on an axis has no inverse and is never hit.
    if (glm::determinant(axes) == 0) return std::nullopt;
    const glm::mat2 toLocal = glm::inverse(axes);
    return LocalEntry(toLocal * (from - Vec2(matrix[3])) - _center, toLocal * (to - from));
}

std::optional<float> RectCollider::LocalEntry(Vec2 from, Vec2 way) const {
    // Narrows the share of the way that lies within both axes' ranges. With size 2 by 2, from (-3,
    // 0) and way (4, 0), x gives 0.5 to 1, y is within range throughout, and 0.5 is returned.
    float enters = 0;
    float leaves = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float half = _size[axis] / 2;
        if (way[axis] == 0 && std::abs(from[axis]) > half) return std::nullopt;
        if (way[axis] == 0) continue;
        const auto [first, last] = std::minmax({(-half - from[axis]) / way[axis], (half - from[axis]) / way[axis]});
        enters = std::max(enters, first);
        leaves = std::min(leaves, last);
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<float> CircleCollider::LocalEntry(Vec2 from, Vec2 way) const {
    const float outside = glm::dot(from, from) - _radius * _radius;
    if (outside <= 0) return 0.f;
    const float approach = -glm::dot(from, way);
    const float discriminant = approach * approach - glm::dot(way, way) * outside;
    // Ruling out a segment that does not approach also keeps a zero way, as Contains sends, from
    // reaching the division.
    if (approach <= 0 || discriminant < 0) return std::nullopt;
    const float share = (approach - std::sqrt(discriminant)) / glm::dot(way, way);
    return share <= 1 ? std::optional(share) : std::nullopt;
}

std::vector<RayHit> CastRay(Vec2 from, Vec2 to, LayerMask layers) {
    std::vector<RayHit> hits;
    for (const Handle<FlatCollider>& collider : FlatCollider::OnLayers(layers)) {
        const std::optional<float> share = collider->Entry(from, to);
        if (share) hits.push_back({collider, glm::mix(from, to, *share), glm::distance(from, to) * *share});
    }
    // Stable, so equal distances stay in scene-tree order.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}
