#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Tweens/Tween.h"

class Camera;
class Image;
class RectTransform;
class Transform;

/// The kinds of tween. Each takes its target, the end value and the seconds to get there.
namespace Tweens {

inline void Kill(const Object& target) {
    TweenRunner::Current().Kill(target);
}

/// Any property that has a getter and a setter.
template <class Target, class Getter, class Setter, class T>
Tween& Property(Target& target, Getter get, Setter set, T end, float seconds) {
    return TweenRunner::Current().Add(target, seconds, [&target, get, set, end]() -> Tween::Apply {
        return [&target, set, end, start = T(std::invoke(get, target))](float share) {
            if constexpr (std::is_same_v<T, Quat>) {
                std::invoke(set, target, glm::slerp(start, end, share));
            } else {
                std::invoke(set, target, glm::mix(start, end, share));
            }
        };
    });
}

Tween& LocalX(Transform& transform, float x, float seconds);
Tween& LocalY(Transform& transform, float y, float seconds);
/// Turns the shortest way.
Tween& LocalRotation(Transform& transform, Vec3 degrees, float seconds);
Tween& Scale(Transform& transform, Vec3 scale, float seconds);
/// Moves at an even speed along the Catmull-Rom curve from where it stands through the local points.
Tween& LocalPath(Transform& transform, std::vector<Vec3> points, float seconds, int samplesPerSegment);

Tween& AnchoredX(RectTransform& rect, float x, float seconds);
Tween& AnchoredY(RectTransform& rect, float y, float seconds);
Tween& SizeDelta(RectTransform& rect, Vec2 size, float seconds);
Tween& FillAmount(Image& image, float amount, float seconds);
Tween& OrthographicSize(Camera& camera, float size, float seconds);

/// Reports the nearest whole number in every frame.
Tween& Count(const Object& owner, int from, int to, float seconds, std::function<void(int)> report);

}  // namespace Tweens
