#include "Engine/Assets/References.h"

#include <deque>

#include "Engine/Assets/Resources.h"
#include "Engine/Scene/Component.h"
#include "Engine/Types/TypeRegistry.h"
#include "Engine/Types/ValueJson.h"

namespace {

const std::string& TextOf(const Json& json) {
    if (!json.is_string()) throw DataError("expected a name, found " + ToText(json));
    return json.get_ref<const std::string&>();
}

SceneObject* FindBeneath(SceneObject& top, std::string_view name) {
    for (std::deque<SceneObject*> queue{&top}; !queue.empty(); queue.pop_front()) {
        if (SceneObject* child = queue.front()->FindChild(name)) return child;
        for (const auto& child : queue.front()->Children()) queue.push_back(child.get());
    }
    return nullptr;
}

/// Looks beneath the scope, then beneath each of its parents in turn.
SceneObject* FindNearest(SceneObject& scope, std::string_view name) {
    if (SceneObject* found = FindBeneath(scope, name)) return found;
    if (scope.Parent()) return FindNearest(*scope.Parent(), name);
    return scope.Scene() ? FindBeneath(*scope.Scene(), name) : nullptr;
}

SceneObject* FindByPath(SceneObject& scope, std::string_view path) {
    if (path == ".") return &scope;
    const auto slash = path.rfind('/');
    if (slash == path.npos) return FindNearest(scope, path);
    SceneObject* above = FindByPath(scope, path.substr(0, slash));
    return above ? FindBeneath(*above, path.substr(slash + 1)) : nullptr;
}

SceneObject& FindObject(SceneObject* scope, const std::string& path) {
    if (path.starts_with('@')) return Resources::Current().LoadTemplate(path.substr(1));
    SceneObject* found = scope ? FindByPath(*scope, path) : nullptr;
    if (!found) throw DataError("there is no object " + path);
    return *found;
}

void LinkReference(Value handle, const TypeShape::Reference& shape, const Json& json, SceneObject* scope) {
    if (json.is_null()) return;
    const std::string& path = TextOf(json);
    if (shape.isAsset) {
        if (shape.set(handle.address, &Resources::Current().Load(*shape.target, path))) return;
    } else {
        SceneObject& object = FindObject(scope, path);
        if (shape.set(handle.address, &object)) return;
        for (const auto& component : object.Components()) {
            if (shape.set(handle.address, component.get())) return;
        }
    }
    throw DataError(path + " is no " + TypeName(*shape.target));
}

Component& FindAtOrAbove(SceneObject* object, const TypeInfo& type) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (type.As<TypeShape::Record>()->cast(*component)) return *component;
        }
    }
    throw DataError("there is no " + type.name + " to call");
}

/// Reads "Class.Method" or "Object:Class.Method".
EventBindings::Binding ReadBinding(const std::string& text, const TypeShape::Signal& signal, SceneObject* scope) {
    const auto colon = text.find(':');
    const std::string call = text.substr(colon + 1);
    const auto dot = call.rfind('.');
    const TypeInfo* type = TypeRegistry::Find(call.substr(0, dot));
    const MethodInfo* method = type ? type->As<TypeShape::Record>()->FindMethod(call.substr(dot + 1)) : nullptr;
    if (!method) throw DataError("there is no method " + call);
    if (method->parameter && (!signal.argument || *method->parameter != *signal.argument)) {
        throw DataError(call + " takes an argument that the event does not carry");
    }
    SceneObject* start = colon == text.npos ? scope : &FindObject(scope, text.substr(0, colon));
    return {&FindAtOrAbove(start, *type), method->call};
}

void Link(Value value, const Json& json, SceneObject* scope) {
    if (const auto* reference = value.type->As<TypeShape::Reference>()) {
        return LinkReference(value, *reference, json, scope);
    }
    // A single text iterates as a list of one.
    const auto& signal = *value.type->As<TypeShape::Signal>();
    for (const Json& text : json) {
        signal.bindings(value.address).bindings.push_back(ReadBinding(TextOf(text), signal, scope));
    }
}

/// The records that a component holds are copies that its code fills, and are left; those of an asset are its file's.
enum class Records { Left, Checked };

/// A list of references that must be set must hold one at least. Any list holds no empty reference, not even one that
/// may be empty: the code walks it.
void RequireSet(Value value, const std::string& name, Records records, bool isListed = false) {
    if (const auto* reference = value.type->As<TypeShape::Reference>()) {
        if (!reference->get(value.address) && (isListed || !reference->mayBeEmpty))
            throw DataError("the reference " + name + " is empty");
    } else if (const auto* list = value.type->As<TypeShape::List>()) {
        const auto* element = list->element().As<TypeShape::Reference>();
        if (element && !element->mayBeEmpty && list->size(value.address) == 0)
            throw DataError("the list " + name + " is empty");
        for (std::size_t index = 0; index < list->size(value.address); ++index)
            RequireSet(value.Element(index), name + "[" + std::to_string(index) + "]", records, true);
    } else if (const auto* record = value.type->As<TypeShape::Record>(); record && records == Records::Checked) {
        for (const FieldInfo& field : record->fields)
            RequireSet(value.Field(field), name + "." + std::string(field.name), records);
    }
}

}  // namespace

void CheckReferences(Object& object) {
    const Value value = TypeRegistry::Describe(object);
    const Records records = dynamic_cast<const Asset*>(&object) ? Records::Checked : Records::Left;
    for (const FieldInfo& field : value.type->As<TypeShape::Record>()->fields)
        RequireSet(value.Field(field), std::string(field.name), records);
}

void ReadFields(Object& object, const Json& fields, SceneObject* scope) {
    const ValueReader reader{.link = [scope](Value value, const Json& json) { Link(value, json, scope); }};
    reader.Read(TypeRegistry::Describe(object), fields);
}
