/*
 * Resolves dotted paths against the live scene through the type registry. Walk finds the starting
 * component by its class and calls Follow for each further step, carrying a Place that is either
 * an object or a value inside one. FindObject and Read build on Walk: the first needs an object at
 * the end, the second turns whatever is there into JSON. Nothing is cached, so a path is looked up
 * afresh on each call.
 */
#include "App/Playtest/FieldPath.h"

#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Runtime/App.h"
#include "Engine/Scene/World.h"
#include "Engine/Types/TypeRegistry.h"
#include "Engine/Types/ValueJson.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"

namespace FieldPath {
namespace {

/// "name" or "name[index]".
struct Step {
    std::string name;
    // Empty when the text had no brackets, which Follow treats differently from index 0.
    std::optional<std::size_t> index;
};

/// Where a path has led: to an object, which may be absent, or to a value inside one.
using Place = std::variant<Object*, Value>;

Step ParseStep(const std::string& text) {
    const auto bracket = text.find('[');
    if (bracket == text.npos) return {text};
    std::size_t index = 0;
    // For "GunItem[4]" the number is read from after the bracket and what remains must be exactly
    // "]". So "[4]x", "[]" and "[-1]" are all refused.
    const auto [rest, error] = std::from_chars(text.data() + bracket + 1, text.data() + text.size(), index);
    if (error != std::errc() || std::string_view(rest) != "]") throw ArgumentError("Cannot read the index in " + text);
    return {text.substr(0, bracket), index};
}

Place Follow(const Place& from, const Step& step) {
    const auto* object = std::get_if<Object*>(&from);
    // An absent object is a valid end of a path but cannot be followed further.
    if (object && !*object) throw ArgumentError("There is nothing to read " + step.name + " from.");
    Value value = object ? TypeRegistry::Describe(**object) : std::get<Value>(from);
    const auto* record = value.type->As<TypeShape::Record>();
    const FieldInfo* field = record ? record->FindField(step.name) : nullptr;
    if (!field) throw ArgumentError(value.type->name + " has no field " + step.name);
    value = value.Field(*field);
    // An index is accepted only on a list, while a list without one is kept whole as a value.
    if (step.index && !value.type->As<TypeShape::List>()) throw ArgumentError(step.name + " is no list.");
    if (step.index) value = value.Element(*step.index);
    // A reference is resolved to its object at once, so the next step reads that object's fields
    // and not the reference itself.
    const auto* reference = value.type->As<TypeShape::Reference>();
    return reference ? Place(reference->get(value.address)) : Place(value);
}

Place Walk(const std::string& path) {
    std::istringstream steps(path);
    std::string text;
    std::getline(steps, text, '.');
    const Step start = ParseStep(text);
    const std::vector<Component*> instances = InstancesOf(start.name);
    // No index means the first instance. "GunItem[4]" needs at least five, and a class with no
    // live instance throws either way.
    if (start.index.value_or(0) >= instances.size()) throw ArgumentError("There is no " + text);
    Place place = instances[start.index.value_or(0)];
    while (std::getline(steps, text, '.')) place = Follow(place, ParseStep(text));
    return place;
}

template <class T>
const T& Require(const SceneObject& object) {
    if (const Handle<T> found = object.Get<T>()) return *found;
    throw ArgumentError(object.Path() + " has no " + TypeName(typeid(T)));
}

// Objects are shown by name: an asset by its own, a component by that of the scene object holding
// it. Null becomes JSON null, so an empty reference can be read without an error.
Json NameOf(const Object* object) {
    if (!object) return nullptr;
    if (const auto* asset = dynamic_cast<const Asset*>(object)) return asset->Name();
    const auto* component = dynamic_cast<const Component*>(object);
    return (component ? component->Owner() : dynamic_cast<const SceneObject&>(*object)).Name();
}

// The first kind of picture found decides, in this order. Image comes last through Require, so an
// object with none of the three throws.
Json SpriteName(const SceneObject& object) {
    if (const auto renderer = object.Get<SpriteRenderer>()) return NameOf(renderer->GetSprite().Get());
    if (const auto raw = object.Get<RawImage>()) return NameOf(raw->GetTexture().Get());
    return NameOf(Require<Image>(object).GetSprite().Get());
}

// Objects without a RectTransform give their local position, cut down to x and y.
Vec2 PositionOf(const SceneObject& object) {
    const Handle<RectTransform> rect = object.Get<RectTransform>();
    return rect ? rect->AnchoredPosition() : Vec2(object.GetTransform().LocalPosition());
}

const std::map<std::string, Json (*)(const SceneObject&)> kProperties = {
    {"active", [](const SceneObject& object) -> Json { return object.IsActiveInHierarchy(); }},
    {"text", [](const SceneObject& object) -> Json { return Require<Text>(object).GetText(); }},
    {"fill", [](const SceneObject& object) -> Json { return Require<Image>(object).FillAmount(); }},
    {"sprite", SpriteName},
    {"x", [](const SceneObject& object) -> Json { return PositionOf(object).x; }},
    {"y", [](const SceneObject& object) -> Json { return PositionOf(object).y; }}};

}  // namespace

std::vector<Component*> InstancesOf(const std::string& className) {
    const TypeInfo* type = TypeRegistry::Find(className);
    if (!type) throw ArgumentError("There is no class " + className);
    std::vector<Component*> instances;
    for (const Handle<Component>& component : World::Current().FindAll<Component>()) {
        if (type->As<TypeShape::Record>()->cast(*component)) instances.push_back(component.Get());
    }
    return instances;
}

SceneObject& FindObject(const std::string& path) {
    const Place place = Walk(path);
    Object* object = std::holds_alternative<Object*>(place) ? std::get<Object*>(place) : nullptr;
    if (auto* component = dynamic_cast<Component*>(object)) return component->Owner();
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) return *sceneObject;
    throw ArgumentError(path + " is no object.");
}

Json Read(const std::string& path) {
    const auto dot = path.rfind('.');
    // Properties are tried before fields, so a last step named "text" is the property even if the
    // class has such a field. Without a dot, rfind's npos plus one wraps to 0 and the whole path
    // is looked up, so "GunItem[4]" falls through to Walk.
    if (const auto property = kProperties.find(path.substr(dot + 1)); property != kProperties.end()) {
        return property->second(FindObject(path.substr(0, dot)));
    }
    const Place place = Walk(path);
    return std::holds_alternative<Value>(place) ? WriteValue(std::get<Value>(place)) : NameOf(std::get<Object*>(place));
}

Vec2 PointAt(SceneObject& widget) {
    // The search starts at the parent, so a scroll view given as the widget is not asked to reveal
    // itself.
    if (const auto list = widget.Parent() ? widget.Parent()->GetInParents<ScrollView>() : nullptr) {
        list->Reveal(widget.GetRect());
    }
    // Read after Reveal, which can move the widget.
    const Vec2 center = widget.GetRect().ScreenBounds().Center();
    // Screen bounds count y upwards and pointers count it downwards: on a screen 960 high, a
    // centre at 100 becomes 860.
    return {center.x, Screen::GetSize().y - center.y};
}

}  // namespace FieldPath
