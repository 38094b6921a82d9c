/*
 * Only holds a centre and a size, 1 on each axis at first, for other code to read; it computes
 * nothing itself.
 */
#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

/// A box in its object's own space.
class BoxCollider : public Component {
public:
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }
    Vec3 GetSize() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }

private:
    Vec3 _center;
    Vec3 _size{1};

    BOOST_DESCRIBE_CLASS(BoxCollider, (Component), (), (), (_center, _size))
};
