#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Types/Json.h"

/// Paths such as "GunItem[4]._btnAds", which start at a component's class and follow its described fields. One that
/// leads nowhere throws ArgumentError or IndexError.
namespace FieldPath {

/// The live components of a class, active or not, in scene-tree order.
std::vector<Component*> InstancesOf(const std::string& className);

/// The object that the path ends at, or that holds the component it ends at.
SceneObject& FindObject(const std::string& path);

/// A plain field, or an object's `active`, `text`, `fill`, `sprite`, `x` or `y`.
Json Read(const std::string& path);

}  // namespace FieldPath
