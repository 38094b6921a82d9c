#pragma once

#include <string>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Types/Json.h"

/// Where the names in a component's fields are looked for: beneath its object, then beneath each parent in turn, up to
/// the object that the file which wrote the name builds. `writers` mirrors the fields, as TemplateDocuments::kWriters
/// says; without it, only beneath the object. An asset has neither.
struct Naming {
    SceneObject* object = nullptr;
    const Json* writers = nullptr;
};

/// Sets the described fields of a component or an asset, and resolves the references and event bindings among them.
/// Throws DataError.
void ReadFields(Object& object, const Json& fields, Naming naming);

/// Throws DataError for a described reference that is empty, unless it is one that may be, and for an empty reference
/// in a list. A file that leaves one empty is broken: the code relies on it. An asset's records are its file's, and are
/// checked too; a component's are copies that its code fills.
void CheckReferences(Object& object);

/// Throws the DataError of RequireComponent.
[[noreturn]] void RefuseForLackOf(const SceneObject& object, const std::string& holder, const std::string& type);

/// Throws DataError unless the object carries a T. `holder` says which object, as the message has it, and the file of
/// a template follows, as that is the file to mend: "the template _itemGunPrefab (templates/Cards/VapeItem.json) has no
/// GunItem", "the object _scrollRect has no ScrollView". For a CheckNeeds that relies on what an object that a
/// reference names holds, or on what a copy of a template will hold.
template <class T>
void RequireComponent(const SceneObject& object, const std::string& holder) {
    if (!object.Get<T>()) RefuseForLackOf(object, holder, TypeName(typeid(T)));
}

/// The same for what a component takes from its own object, and for what: "there is no Text on the object for _tmp".
template <class T>
void RequireBeside(const SceneObject& object, const std::string& purpose) {
    if (!object.Get<T>()) throw DataError("there is no " + TypeName(typeid(T)) + " on the object " + purpose);
}

/// What a list that holds too few or too many entries is refused with.
inline std::string LengthComplaint(const std::string& list, std::size_t held, const std::string& needed) {
    return "the list " + list + " holds " + std::to_string(held) + (held == 1 ? " entry" : " entries") +
           ", and needs " + needed;
}

/// Throws DataError unless a described list holds as many entries as its code reads: "the list _listDot holds 2
/// entries, and needs exactly 3", "the list _thunderEffectList holds 1 entry, and needs at least 2".
template <class List>
void RequireExactly(const List& list, const std::string& name, std::size_t count) {
    if (list.size() != count) throw DataError(LengthComplaint(name, list.size(), "exactly " + std::to_string(count)));
}

template <class List>
void RequireAtLeast(const List& list, const std::string& name, std::size_t count) {
    if (list.size() < count) throw DataError(LengthComplaint(name, list.size(), "at least " + std::to_string(count)));
}
