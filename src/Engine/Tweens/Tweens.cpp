/*
 * Builds the ready-made tweens on top of TweenRunner. Most pass a getter, a setter and an end
 * value to Property, which reads the start once the delay is over and then blends towards the end.
 * Single components go through Axis first, while paths and counts add their own functions to the
 * runner. The functions hold plain references to their targets and rely on the runner to skip a
 * tween whose target has died.
 */
#include "Engine/Tweens/Tweens.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/spline.hpp>

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Image.h"

namespace Tweens {
namespace {

/// One component of a vector property. The others stay free for other tweens.
template <class Target, class Getter, class Setter>
Tween& Axis(Target& target, Getter get, Setter set, int axis, float end, float seconds) {
    const auto getAxis = [get, axis](Target& owner) { return (owner.*get)()[axis]; };
    // Reads the whole vector again in each frame. With one kept from the start, a LocalX tween
    // would write back an old y and undo a LocalY tween running beside it.
    const auto setAxis = [get, set, axis](Target& owner, float value) {
        auto vector = (owner.*get)();
        vector[axis] = value;
        (owner.*set)(vector);
    };
    return Property(target, getAxis, setAxis, end, seconds);
}

// A Catmull-Rom curve through the points, with a table of the length run up to each sample, so
// that equal shares cover equal distances however unevenly the points lie.
class Path {
public:
    Path(std::vector<Vec3> points, int samplesPerSegment) : _points(std::move(points)), _samples(samplesPerSegment) {
        for (int i = 1; i <= Segments() * _samples; ++i) {
            _lengths.push_back(_lengths.back() + glm::distance(AtSample(i - 1.f), AtSample(i)));
        }
    }

    /// The point at a share of the curve's length.
    Vec3 At(float share) const {
        // An ease such as InBack gives shares below 0, which stay at the first point.
        const float length = std::max(share, 0.f) * _lengths.back();
        const auto after = std::ranges::upper_bound(_lengths, length);
        // Reached at share 1 and beyond, and by a curve of no length, so the tween ends exactly on
        // the last point.
        if (after == _lengths.end()) return _points.back();
        const float before = *std::prev(after);
        // Finds the fractional sample. With lengths 0, 3, 5 and a share of 0.8, the length is 4,
        // between samples 1 and 2, which gives 1 + (4 - 3) / (5 - 3) = 1.5. The divisor is above
        // zero, as upper_bound finds a length strictly greater than this one.
        return AtSample(static_cast<float>(after - _lengths.begin() - 1) + (length - before) / (*after - before));
    }

private:
    int Segments() const { return static_cast<int>(_points.size()) - 1; }
    // Repeats the end points, since the spline also needs a neighbour before the first segment and
    // after the last.
    Vec3 Point(int index) const { return _points[std::clamp(index, 0, Segments())]; }

    Vec3 AtSample(float sample) const {
        const float along = sample / _samples;
        const int i = static_cast<int>(along);
        return glm::catmullRom(Point(i - 1), Point(i), Point(i + 1), Point(i + 2), along - i);
    }

    std::vector<Vec3> _points;
    int _samples;
    // Starts with the 0 of the first point, which the constructor's back() and At's prev() need.
    std::vector<float> _lengths{0};
};

}  // namespace

Tween& LocalX(Transform& transform, float x, float seconds) {
    return Axis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, x, seconds);
}

Tween& LocalY(Transform& transform, float y, float seconds) {
    return Axis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, y, seconds);
}

Tween& LocalRotation(Transform& transform, Vec3 degrees, float seconds) {
    // Blended as a rotation and not as angles, so 270 degrees from zero turns 90 the other way.
    return Property(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, FromEuler(degrees), seconds);
}

Tween& Scale(Transform& transform, Vec3 scale, float seconds) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween& LocalPath(Transform& transform, std::vector<Vec3> points, float seconds, int samplesPerSegment) {
    return TweenRunner::Current().Add(transform, seconds, [=, &transform]() mutable -> Tween::Apply {
        // The start is taken when the delay is over. This changes and then gives away the captured
        // points, so it can run only once, which Advance ensures.
        points.insert(points.begin(), transform.LocalPosition());
        return [&transform, path = Path(std::move(points), samplesPerSegment)](float share) {
            transform.SetLocalPosition(path.At(share));
        };
    });
}

Tween& AnchoredX(RectTransform& rect, float x, float seconds) {
    return Axis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 0, x, seconds);
}

Tween& AnchoredY(RectTransform& rect, float y, float seconds) {
    return Axis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 1, y, seconds);
}

Tween& SizeDelta(RectTransform& rect, Vec2 size, float seconds) {
    return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size, seconds);
}

Tween& FillAmount(Image& image, float amount, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween& OrthographicSize(Camera& camera, float size, float seconds) {
    return Property(camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size, seconds);
}

Tween& Count(const Object& owner, int from, int to, float seconds, std::function<void(int)> report) {
    return TweenRunner::Current().Add(owner, seconds, [=]() -> Tween::Apply {
        // Halves round away from zero: from 0 to 10, a share of 0.75 reports 8. The same number
        // may be reported in several frames.
        return [=](float share) { report(static_cast<int>(std::lround(std::lerp(from, to, share)))); };
    });
}

}  // namespace Tweens
