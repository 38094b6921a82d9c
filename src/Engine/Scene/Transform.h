#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

/// Where an object is, relative to its parent. The y axis points up. Inside a canvas, world units are screen pixels.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return _position + Vec3(Origin(), 0); }
    void SetLocalPosition(Vec3 position) { _position = position - Vec3(Origin(), 0); }
    Quat LocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation) { _rotation = rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { _rotation = FromEuler(degrees); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale) { _scale = scale; }

    Vec3 Position() const { return ToWorld(Vec3(0)); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

protected:
    /// The point of the parent that `_position` is measured from.
    virtual Vec2 Origin() const { return {}; }

    Vec3 _position;

private:
    const Transform* Parent() const;

    Quat _rotation = kNoRotation;
    Vec3 _scale{1};

    BOOST_DESCRIBE_CLASS(Transform, (Component), (), (_position), (_rotation, _scale))
};
