#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/LayerMask.h"
#include "Engine/Scene/Transform.h"

/// A shape in the XY plane that rays and particles meet. It moves, turns and scales with its object.
class FlatCollider : public Component {
public:
    /// The running colliders on those layers, in scene-tree order.
    static std::vector<Handle<FlatCollider>> OnLayers(LayerMask layers);

    /// The share of the way at which a segment in the world first touches it; 0 when the segment starts inside.
    std::optional<float> Entry(Vec2 from, Vec2 to) const;
    bool Contains(Vec2 point) const { return Entry(point, point).has_value(); }

private:
    /// The same in its own space, measured from the shape's centre.
    virtual std::optional<float> LocalEntry(Vec2 from, Vec2 way) const = 0;

    Vec2 _center;

    BOOST_DESCRIBE_CLASS(FlatCollider, (Component), (), (), (_center))
};

class RectCollider : public FlatCollider {
    std::optional<float> LocalEntry(Vec2 from, Vec2 way) const override;

    Vec2 _size{1};

    BOOST_DESCRIBE_CLASS(RectCollider, (FlatCollider), (), (), (_size))
};

class CircleCollider : public FlatCollider {
    std::optional<float> LocalEntry(Vec2 from, Vec2 way) const override;

    float _radius = 0.5f;

    BOOST_DESCRIBE_CLASS(CircleCollider, (FlatCollider), (), (), (_radius))
};

struct RayHit {
    Handle<FlatCollider> collider;  ///< Empty for a miss.
    Vec2 point;
    float distance = 0;
};

/// One hit for each collider on those layers that the segment touches, the nearest first.
std::vector<RayHit> CastRay(Vec2 from, Vec2 to, LayerMask layers);
