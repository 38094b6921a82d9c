#pragma once

#include <concepts>

#include "Engine/Scene/Component.h"
#include "Engine/Types/TypeInfo.h"

namespace Framework::ComponentExtension {

/// The object's first component of a described class, or null.
Component* FindComponent(const SceneObject& object, const TypeInfo& type);

/// Makes the destination's component of the original's class like the original, adding one if it has none. It copies
/// the described public fields, then the properties: each described field `_name` that has a described `SetName`.
Component& CopyComponent(Component& original, SceneObject& destination);

template <std::derived_from<Component> T>
T& CopyComponent(T& original, SceneObject& destination) {
    return static_cast<T&>(CopyComponent(static_cast<Component&>(original), destination));
}

}  // namespace Framework::ComponentExtension
