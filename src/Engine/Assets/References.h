#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Types/Json.h"

/// Sets the described fields of a component or an asset, and resolves the references and event bindings among them.
/// Object names are looked up from `scope`, which is null for an asset. Throws DataError.
void ReadFields(Object& object, const Json& fields, SceneObject* scope);

/// Throws DataError for a described reference that is empty, unless it is one that may be, and for an empty reference
/// in a list. A file that leaves one empty is broken: the code relies on it. An asset's records are its file's, and are
/// checked too; a component's are copies that its code fills.
void CheckReferences(Object& object);

/// Throws DataError unless the template that a reference names carries a T: "the template _itemGunPrefab has no
/// GunItem". For a CheckNeeds that relies on what a copy of the template will hold.
template <class T>
void RequireComponent(const SceneObject& original, const std::string& reference) {
    if (!original.Get<T>()) throw DataError("the template " + reference + " has no " + TypeName(typeid(T)));
}
