#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Input/PointerHandler.h"

BOOST_DEFINE_ENUM_CLASS(Axis, X, Y, Z)

/// Turns its object by horizontal drags. Once it is let go the spin dies down.
class RotateByDrag : public PointerHandler {
public:
    Axis axis = Axis::X;
    float rotationSpeed = 0;    ///< Degrees for each pixel.
    float rotationDamping = 0;  ///< How much the turn of one frame shrinks in a second.

    bool TakesDrags() const override { return true; }

    void OnDrag(const Pointer& pointer) override {
        if (!std::exchange(_dragged, true)) rotationAxis = AxisVector();
        _rotationVelocity = pointer.delta.x * rotationSpeed;
        Turn();
    }

    void OnLetGo(const Pointer&) override { _dragged = false; }

private:
    void OnFrame() override {
        if (_dragged || _rotationVelocity == 0) return;
        const float speed = std::max(std::abs(_rotationVelocity) - Time::Delta() * rotationDamping, 0.f);
        _rotationVelocity = std::copysign(speed, _rotationVelocity);
        Turn();
    }

    Vec3 AxisVector() const {
        return axis == Axis::X ? Vec3(1, 0, 0) : axis == Axis::Z ? Vec3(0, 0, -1) : Vec3(0, 1, 0);
    }

    void Turn() {
        const Quat turn = glm::angleAxis(glm::radians(-_rotationVelocity), rotationAxis);
        GetTransform().SetLocalRotation(glm::normalize(GetTransform().LocalRotation() * turn));
    }

    float _rotationVelocity = 0;  ///< Degrees a frame.
    bool _dragged = false;
    Vec3 rotationAxis;

    BOOST_DESCRIBE_CLASS(RotateByDrag, (PointerHandler), (axis, rotationSpeed, rotationDamping), (),
                         (_rotationVelocity, _dragged, rotationAxis))
};
