/*
 * Copies one component's described state onto another object. CopyComponent finds or adds the
 * counterpart, writes the fields directly, and then passes values through the matching setters.
 * Both passes read from the original through its type description, so what is not described is not
 * copied.
 */
#include "Framework/Scripts/Extensions/ComponentExtension.h"

#include "Engine/Scene/Transform.h"
#include "Engine/Types/CopyValue.h"
#include "Engine/Types/TypeRegistry.h"
#include "Framework/Scripts/Helper/AsciiText.h"

namespace Framework::ComponentExtension {
namespace {

// A field `_speed` matches `SetSpeed`: one leading underscore is dropped and letter case is
// ignored. The parameter type must be the field's own, since CopyProperties hands the method a
// bare address.
bool IsSetterOf(const MethodInfo& method, const FieldInfo& field) {
    return method.parameter && *method.parameter == *field.type().id &&
           AsciiText::EqualsIgnoringCase(method.name,
                                         "Set" + std::string(field.name.substr(field.name.starts_with('_'))));
}

void CopyFields(Value from, Component& copy) {
    const auto& record = std::get<TypeShape::Record>(from.type->shape);
    // The cast gives the address of the described class within the component, from which the
    // fields are reached.
    const Value to{from.type, record.cast(copy)};
    // A pose is public throughout, but its setters are not named after its fields.
    const bool isPose = &copy == &copy.GetTransform();
    for (const FieldInfo& field : record.fields) {
        if (field.isPublic || isPose) CopyValue(from.Field(field), to.Field(field));
    }
}

void CopyProperties(Value from, Component& copy) {
    const auto& record = std::get<TypeShape::Record>(from.type->shape);
    for (const FieldInfo& field : record.fields) {
        for (const MethodInfo& method : record.methods) {
            // A field named `_name` is left out, so its setter is not called even when one is
            // described.
            if (field.name != "_name" && IsSetterOf(method, field)) method.call(copy, from.Field(field).address);
        }
    }
}

Component& AddComponent(SceneObject& object, const TypeInfo& type) {
    auto component = TypeRegistry::Create<Component>(type);
    // The cast also catches classes derived from Transform. The check comes before the component
    // is added, so the object is unchanged when this throws.
    if (dynamic_cast<Transform*>(component.get())) throw OperationError(object.Path() + " has a transform already.");
    return object.Add(std::move(component));
}

}  // namespace

Component* FindComponent(const SceneObject& object, const TypeInfo& type) {
    const auto* record = type.As<TypeShape::Record>();
    for (const auto& component : object.Components()) {
        // A type that is not a record, or has no cast, matches nothing and leads to null.
        if (record && record->cast && record->cast(*component)) return component.get();
    }
    return nullptr;
}

Component& CopyComponent(Component& original, SceneObject& destination) {
    const Value from = TypeRegistry::Describe(original);
    Component* existing = FindComponent(destination, *from.type);
    // When the destination already holds the original itself, there is nothing to copy, and no
    // setter runs.
    if (existing == &original) return original;
    Component& copy = existing ? *existing : AddComponent(destination, *from.type);
    CopyFields(from, copy);
    CopyProperties(from, copy);
    return copy;
}

}  // namespace Framework::ComponentExtension
