#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Types/Json.h"

/// Paths such as "GunItem[4]._btnAds", which start at a component's class and follow its described fields. One that
/// leads nowhere throws ArgumentError or IndexError.
namespace FieldPath {

/// The live components of a class, active or not, in scene-tree order.
std::vector<Component*> InstancesOf(const std::string& className);

/// The object that the path ends at, or that holds the component it ends at.
SceneObject& FindObject(const std::string& path);

/// The centre of a widget in pixels from the screen's top left, after scrolling it into view if it is in a list.
Vec2 PointAt(SceneObject& widget);

/// A plain field, or an object's `active`, `text`, `fill`, `sprite`, `x` or `y`.
Json Read(const std::string& path);

}  // namespace FieldPath
