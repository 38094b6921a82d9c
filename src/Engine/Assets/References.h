#pragma once

#include <optional>
#include <string>

#include "Engine/Assets/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Types/Json.h"

/// Sets the described fields of a component or an asset, and resolves the references and event bindings among them.
/// Object names are looked up from `scope`, which is null for an asset. Throws DataError.
void ReadFields(Object& object, const Json& fields, SceneObject* scope);

/// Throws DataError for a described reference that is empty, unless it is one that may be, and for an empty reference
/// in a list. A file that leaves one empty is broken: the code relies on it. An asset's records are its file's, and are
/// checked too; a component's are copies that its code fills.
void CheckReferences(Object& object);

/// Throws DataError unless the object carries a T. `holder` says which object, as the message has it, and the file of
/// a template follows, as that is the file to mend: "the template _itemGunPrefab (templates/Cards/VapeItem.json) has no
/// GunItem", "the object _scrollRect has no ScrollView". For a CheckNeeds that relies on what an object that a
/// reference names holds, or on what a copy of a template will hold.
template <class T>
void RequireComponent(const SceneObject& object, const std::string& holder) {
    if (object.Get<T>()) return;
    const std::optional<std::string> file = Resources::Current().TemplateFileOf(object);
    throw DataError(holder + (file ? " (" + *file + ")" : "") + " has no " + TypeName(typeid(T)));
}

/// The same for what a component takes from its own object, and for what: "there is no Text on the object for _tmp".
template <class T>
void RequireBeside(const SceneObject& object, const std::string& purpose) {
    if (!object.Get<T>()) throw DataError("there is no " + TypeName(typeid(T)) + " on the object " + purpose);
}
