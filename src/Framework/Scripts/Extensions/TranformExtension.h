#pragma once

#include "Engine/Scene/Transform.h"
#include "Framework/Scripts/Extensions/AxisWriter.h"
#include "Framework/Scripts/Extensions/StringExtension.h"

struct TypeInfo;

namespace Framework::TranformExtension {

// Each is called with a transform and a number: SetLocalPosY(transform, 2.5f). Angles are in degrees.

inline constexpr AxisSetter<&Transform::Position, &Transform::SetPosition> SetPosX{0}, SetPosY{1}, SetPosZ{2};
inline constexpr AxisAdder AddPosX{SetPosX}, AddPosY{SetPosY}, AddPosZ{SetPosZ};

inline constexpr AxisSetter<&Transform::LocalPosition, &Transform::SetLocalPosition> SetLocalPosX{0}, SetLocalPosY{1},
    SetLocalPosZ{2};
inline constexpr AxisAdder AddLocalPosX{SetLocalPosX}, AddLocalPosY{SetLocalPosY}, AddLocalPosZ{SetLocalPosZ};

inline constexpr AxisSetter<&Transform::EulerAngles, &Transform::SetEulerAngles> SetEulerAngleX{0}, SetEulerAngleY{1},
    SetEulerAngleZ{2};
inline constexpr AxisAdder AddEulerAngleX{SetEulerAngleX}, AddEulerAngleY{SetEulerAngleY},
    AddEulerAngleZ{SetEulerAngleZ};

inline constexpr AxisSetter<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles> SetLocalEulerAngleX{0},
    SetLocalEulerAngleY{1}, SetLocalEulerAngleZ{2};
inline constexpr AxisAdder AddLocalEulerAngleX{SetLocalEulerAngleX}, AddLocalEulerAngleY{SetLocalEulerAngleY},
    AddLocalEulerAngleZ{SetLocalEulerAngleZ};

inline constexpr AxisSetter<&Transform::LocalScale, &Transform::SetLocalScale> SetLocalScaleX{0}, SetLocalScaleY{1},
    SetLocalScaleZ{2};
inline constexpr AxisAdder AddLocalScaleX{SetLocalScaleX}, AddLocalScaleY{SetLocalScaleY},
    AddLocalScaleZ{SetLocalScaleZ};

int GetChildCount(const Transform& trans, bool includeInactive);

/// The first descendant whose name matches, level by level; empty when there is none or the name is missing.
Handle<Transform> FindDeepChildBFS(const Transform& parent, OptionalText childName,
                                   EStringMatchType matchType = EStringMatchType::Exactly);
/// The same, but each child's whole subtree comes before the next child.
Handle<Transform> FindDeepChildDFS(const Transform& parent, OptionalText childName,
                                   EStringMatchType matchType = EStringMatchType::Exactly);

/// At the end of the frame. It spares those that have a component of the type, and those whose name matches.
void DestroyAllChildren(const Transform& transform, const TypeInfo* exceptChildType = nullptr,
                        OptionalText exceptChildName = "", EStringMatchType matchType = EStringMatchType::Exactly);

}  // namespace Framework::TranformExtension
