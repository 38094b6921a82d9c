#pragma once

#include "Engine/Scene/Transform.h"

/// A rigid body's pose, which is its object's, and its centre of mass. No forces move it.
template <class Vector>
class Body : public Component {
public:
    Vec3 Position() const { return GetTransform().Position(); }
    void SetPosition(Vec3 position) { GetTransform().SetPosition(position); }
    Vec3 EulerAngles() const { return GetTransform().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { GetTransform().SetEulerAngles(degrees); }

    /// In the object's own space.
    Vector MassCenter() const { return _massCenter; }
    void SetMassCenter(Vector center) { _massCenter = center; }

private:
    Vector _massCenter;

    BOOST_DESCRIBE_CLASS(Body, (Component), (SetMassCenter), (), (_massCenter))
};

class SolidBody : public Body<Vec3> {
    BOOST_DESCRIBE_CLASS(SolidBody, (Body<Vec3>), (), (), ())
};

/// A body in the XY plane.
class FlatBody : public Body<Vec2> {
    BOOST_DESCRIBE_CLASS(FlatBody, (Body<Vec2>), (), (), ())
};
