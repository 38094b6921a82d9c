#pragma once

#include <concepts>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

/// Copies a template or a scene object, with its children and every described field. References within the original
/// lead to the same places within the copy. The creation and enable handlers run inside the call.
SceneObject& Instantiate(SceneObject& original, SceneObject* parent = nullptr);

/// The same, at a position and rotation in the world.
SceneObject& Instantiate(SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

/// Copies the component's object, and returns the copy's component of that class.
template <std::derived_from<Component> T>
T& Instantiate(T& original, SceneObject* parent = nullptr) {
    return *Instantiate(original.Owner(), parent).template Get<T>();
}
