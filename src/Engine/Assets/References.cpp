#include "Engine/Assets/References.h"

#include <algorithm>
#include <deque>
#include <optional>

#include <fmt/core.h>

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

/// The file that wrote a name, and how far above the object that holds it the object stands that this file builds.
struct Writer {
    int levels = 0;
    std::string_view file;
};

/// The parent, or the scene for an object at the top of one.
SceneObject* Above(SceneObject& object) {
    if (object.Parent() || object.GetKind() == SceneObject::Kind::Scene) return object.Parent();
    return object.Scene();
}

/// Where a name is looked for: from this object up to `top`, the object that the file which wrote it builds.
struct Scope {
    Scope(SceneObject* object, const Writer& writer) : object(object), top(object), file(writer.file) {
        for (int level = 0; level < writer.levels && top && Above(*top); ++level) top = Above(*top);
    }

    /// For a complaint: " in what templates/Widgets/List.json builds".
    std::string InWhatItBuilds() const { return file.empty() ? "" : fmt::format(" in what {} builds", file); }

    SceneObject* object;
    SceneObject* top;
    std::string_view file;
};

/// Looks beneath the object, then beneath each parent in turn, up to the top.
SceneObject* FindNearest(SceneObject& object, std::string_view name, const SceneObject* top) {
    if (SceneObject* found = FindBeneath(object, name)) return found;
    SceneObject* above = &object == top ? nullptr : Above(object);
    return above ? FindNearest(*above, name, top) : nullptr;
}

SceneObject* FindByPath(SceneObject& object, std::string_view path, const SceneObject* top) {
    if (path == ".") return &object;
    const auto slash = path.rfind('/');
    if (slash == path.npos) return FindNearest(object, path, top);
    SceneObject* above = FindByPath(object, path.substr(0, slash), top);
    return above ? FindBeneath(*above, path.substr(slash + 1)) : nullptr;
}

SceneObject& FindObject(const Scope& scope, const std::string& path) {
    if (path.starts_with('@')) return Resources::Current().LoadTemplate(path.substr(1));
    SceneObject* found = scope.object ? FindByPath(*scope.object, path, scope.top) : nullptr;
    if (!found) throw DataError("there is no object " + path + scope.InWhatItBuilds());
    return *found;
}

void LinkReference(Value handle, const TypeShape::Reference& shape, const Json& json, const Scope& scope) {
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

Component& FindAtOrAbove(SceneObject* object, const TypeInfo& type, const Scope& scope) {
    for (; object; object = object == scope.top ? nullptr : object->Parent()) {
        for (const auto& component : object->Components()) {
            if (type.As<TypeShape::Record>()->cast(*component)) return *component;
        }
    }
    throw DataError("there is no " + type.name + " to call" + scope.InWhatItBuilds());
}

/// Reads "Class.Method" or "Object:Class.Method".
EventBindings::Binding ReadBinding(const std::string& text, const TypeShape::Signal& signal, const Scope& scope) {
    const auto colon = text.find(':');
    const std::string call = text.substr(colon + 1);
    const auto dot = call.rfind('.');
    const TypeInfo* type = TypeRegistry::Find(call.substr(0, dot));
    const MethodInfo* method = type ? type->As<TypeShape::Record>()->FindMethod(call.substr(dot + 1)) : nullptr;
    if (!method) throw DataError("there is no method " + call);
    if (method->parameter && (!signal.argument || *method->parameter != *signal.argument)) {
        throw DataError(call + " takes an argument that the event does not carry");
    }
    SceneObject* start = colon == text.npos ? scope.object : &FindObject(scope, text.substr(0, colon));
    return {&FindAtOrAbove(start, *type, scope), method->call};
}

void Link(Value value, const Json& json, const Scope& scope) {
    if (const auto* reference = value.type->As<TypeShape::Reference>()) {
        return LinkReference(value, *reference, json, scope);
    }
    // A single text iterates as a list of one.
    const auto& signal = *value.type->As<TypeShape::Signal>();
    for (const Json& text : json) {
        signal.bindings(value.address).bindings.push_back(ReadBinding(TextOf(text), signal, scope));
    }
}

bool Holds(const Json& whole, const Json& part) {
    if (&whole == &part) return true;
    return whole.is_structured() && std::ranges::any_of(whole, [&part](const Json& each) { return Holds(each, part); });
}

/// The writer of a value of the fields, found in their mirror, which stops at the values that one file wrote whole.
std::optional<Writer> WriterOf(const Json& fields, const Json& mirror, const Json& value) {
    if (mirror.is_array() && mirror.size() == 2 && mirror[0].is_number_integer() && mirror[1].is_string()) {
        if (!Holds(fields, value)) return std::nullopt;
        return Writer{mirror[0].get<int>(), mirror[1].get_ref<const std::string&>()};
    }
    if (!fields.is_object() || !mirror.is_object()) return std::nullopt;
    for (const auto& member : fields.items()) {
        const auto found = mirror.find(member.key());
        if (found == mirror.end()) continue;
        if (auto writer = WriterOf(member.value(), *found, value)) return writer;
    }
    return std::nullopt;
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

void RefuseForLackOf(const SceneObject& object, const std::string& holder, const std::string& type) {
    const std::optional<std::string> file = Resources::Current().TemplateFileOf(object);
    throw DataError(holder + (file ? " (" + *file + ")" : "") + " has no " + type);
}

void ReadFields(Object& object, const Json& fields, Naming naming) {
    const ValueReader reader{.link = [&](Value value, const Json& json) {
        const auto writer = naming.writers ? WriterOf(fields, *naming.writers, json) : std::nullopt;
        Link(value, json, Scope(naming.object, writer.value_or(Writer{})));
    }};
    reader.Read(TypeRegistry::Describe(object), fields);
}
