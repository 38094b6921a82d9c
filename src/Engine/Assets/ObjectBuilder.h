#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Types/Json.h"

/// Builds a sleeping object from its expanded description; docs/scenes.md gives the form. Throws DataError, which names
/// the object and the field.
std::unique_ptr<SceneObject> BuildObject(const std::string& name, const Json& description);

/// The same for a scene, whose description has nothing but children.
std::unique_ptr<SceneObject> BuildSceneRoot(const std::string& name, const Json& description);
