#pragma once

#include "Engine/Physics/Body.h"
#include "Framework/Scripts/Extensions/AxisWriter.h"

/// Each is called with a body and a number: SetPosY(body, 2.5f). Angles are in degrees.
namespace Framework::RigidbodyExtention {

inline constexpr AxisSetter<&SolidBody::Position, &SolidBody::SetPosition> SetPosX{0}, SetPosY{1}, SetPosZ{2};
inline constexpr AxisSetter<&SolidBody::EulerAngles, &SolidBody::SetEulerAngles> SetRotationX{0}, SetRotationY{1},
    SetRotationZ{2};

}  // namespace Framework::RigidbodyExtention
