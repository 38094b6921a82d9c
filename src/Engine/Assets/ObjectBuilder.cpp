/*
 * Turns an expanded JSON description into a tree of scene objects, in passes. Populate walks the
 * description, makes the objects and components, and sets activity, layer and transform on the
 * spot. Build then reads the fields of the queued components and checks their references, and runs
 * CheckNeeds last. The queue points into the description, which therefore has to outlive the call.
 */
#include "Engine/Assets/ObjectBuilder.h"

#include <map>

#include <fmt/core.h>

#include "Engine/Assets/References.h"
#include "Engine/Assets/TemplateDocuments.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Types/TypeOf.h"
#include "Engine/Types/TypeRegistry.h"
#include "Engine/Types/ValueJson.h"

namespace {

using Kind = SceneObject::Kind;

// Uses the reader that component fields go through, but gives it no link function, so it is meant
// for plain values and not for references.
template <class T>
T ReadAs(const Json& json) {
    T value{};
    ValueReader().Read(ValueOf(value), json);
    return value;
}

/// A named anchor sets the anchors and puts the pivot between them.
void ApplyAnchor(RectTransform& rect, const std::string& name) {
    // Each entry is min x, min y, max x, max y, with y = 1 at the top. "top-edge" gives the
    // anchors (0, 1) and (1, 1), so it spans the width, and its pivot becomes (.5, 1).
    static const std::map<std::string, Vec4> kAnchors = {
        {"top-left", {0, 1, 0, 1}},    {"top", {.5, 1, .5, 1}},       {"top-right", {1, 1, 1, 1}},
        {"left", {0, .5, 0, .5}},      {"center", {.5, .5, .5, .5}},  {"right", {1, .5, 1, .5}},
        {"bottom-left", {0, 0, 0, 0}}, {"bottom", {.5, 0, .5, 0}},    {"bottom-right", {1, 0, 1, 0}},
        {"top-edge", {0, 1, 1, 1}},    {"bottom-edge", {0, 0, 1, 0}}, {"left-edge", {0, 0, 0, 1}},
        {"right-edge", {1, 0, 1, 1}},  {"fill", {0, 0, 1, 1}}};
    const auto found = kAnchors.find(name);
    if (found == kAnchors.end()) throw DataError("there is no anchor " + name);
    const Vec4 anchors = found->second;
    rect.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
    rect.SetPivot((rect.AnchorMin() + rect.AnchorMax()) / 2.f);
}

// Works on its own copy of the fields, because anchor and inset are taken out before ReadFields
// sees the rest. The order matters: written fields can override what the anchor set, and the inset
// comes last and replaces the offsets.
void ReadRect(RectTransform& rect, Json fields) {
    if (!fields.is_object()) throw DataError("expected an object");
    const Json anchor = fields.value("anchor", Json());
    const Json inset = fields.value("inset", Json());
    fields.erase("anchor");
    fields.erase("inset");
    if (!anchor.is_null()) DataError::At("field anchor", [&] { ApplyAnchor(rect, ReadAs<std::string>(anchor)); });
    ReadFields(rect, fields, {.object = &rect.Owner()});
    if (inset.is_null()) return;
    const Vec4 sides = DataError::At("field inset", [&] { return ReadAs<Vec4>(inset); });
    // The inset is written left, top, right, bottom. With 10, 20, 30, 40 the offsets become (10,
    // 40) and (-30, -20): the far sides are negated because they count inward from the upper
    // anchor.
    rect.SetOffsets({sides[0], sides[3]}, {-sides[2], -sides[1]});
}

/// Fields are read once the whole tree stands, because they may refer to any part of it.
class Builder {
public:
    std::unique_ptr<SceneObject> Build(const std::string& name, const Json& description, Kind kind) {
        auto root = std::make_unique<SceneObject>(name, kind);
        Populate(*root, description);
        for (const Unread& unread : _unread) {
            DataError::At(Place(unread.component->Owner(), unread.key), [&] {
                ReadFields(*unread.component, *unread.fields, {&unread.component->Owner(), unread.writers});
                CheckReferences(*unread.component);
            });
        }
        // A loop of its own, because CheckNeeds may look into other components, whose fields must
        // all have been read by then.
        for (const Unread& unread : _unread)
            DataError::At(Place(unread.component->Owner(), unread.key), [&] { unread.component->CheckNeeds(); });
        return root;
    }

    // Only the key counts, so a null "rect" still makes a widget, though Populate then skips its
    // value. A description that is no object gives Plain here and is refused by Populate.
    static Kind KindOf(const Json& description) { return description.contains("rect") ? Kind::Widget : Kind::Plain; }

private:
    // Owns nothing: the component belongs to its object in the tree, and both Json pointers lead
    // into the description, or are null for unknown writers.
    struct Unread {
        Component* component;
        std::string key;
        const Json* fields;
        const Json* writers;  ///< Of the fields, as TemplateDocuments::kWriters says.
    };

    /// The object, with the template that it comes from, if it or one above it does.
    std::string Place(const SceneObject& object, const std::string& key) const {
        // The nearest origin wins, so an object of a template nested in another is reported under
        // the inner one.
        for (const SceneObject* above = &object; above; above = above->Parent()) {
            if (const auto origin = _origins.find(above); origin != _origins.end())
                return fmt::format("object {} of {}: {}", object.Path(), origin->second, key);
        }
        return "object " + object.Path() + ": " + key;
    }

    void Populate(SceneObject& object, const Json& description) {
        if (!description.is_object()) throw DataError("object " + object.Path() + ": expected an object");
        const auto found = description.find(TemplateDocuments::kWriters);
        const Json* writers = found == description.end() ? nullptr : &*found;
        for (const auto& member : description.items()) {
            // A null member counts as absent, whatever its key.
            if (member.value().is_null() || member.key() == TemplateDocuments::kWriters) continue;
            if (member.key() == TemplateDocuments::kOrigin && member.value().is_string()) {
                _origins[&object] = member.value().get<std::string>();
            } else if (member.key() == "children" && member.value().is_object()) {
                AddChildren(object, member.value());
            } else {
                DataError::At(Place(object, member.key()),
                              [&] { ReadMember(object, member.key(), member.value(), writers); });
            }
        }
    }

    void AddChildren(SceneObject& parent, const Json& children) {
        for (const auto& child : children.items()) {
            if (child.value().is_null()) continue;
            // The child is adopted before it is filled, so that a complaint from inside it can
            // give its full path and find the template above it.
            Populate(parent.Adopt(std::make_unique<SceneObject>(child.key(), KindOf(child.value()))), child.value());
        }
    }

    /// `writers` are those of the object's members, as TemplateDocuments::kWriters says.
    void ReadMember(SceneObject& object, const std::string& key, const Json& value, const Json* writers) {
        // Populate handles "children" itself when it is an object, so only another kind of value
        // gets here.
        if (key == "children") throw DataError("expected an object");
        if (object.GetKind() == Kind::Scene) throw DataError("a scene has nothing but children");
        if (key == "active") return object.SetActive(ReadAs<bool>(value));
        if (key == "layer") return object.SetLayer(ReadAs<int>(value));
        if (key == "rect") return ReadRect(object.GetRect(), value);
        if (key == "transform") return ReadFields(object.GetTransform(), value, {&object, WritersOf(writers, key)});
        auto component = TypeRegistry::Create<Component>(key);
        // The object has its transform already. The cast also catches classes derived from
        // Transform.
        if (dynamic_cast<Transform*>(component.get())) throw DataError("write \"transform\" or \"rect\" instead");
        // The component is added now, so that references from anywhere in the tree can find it,
        // while its fields wait for Build.
        _unread.push_back({&object.Add(std::move(component)), key, &value, WritersOf(writers, key)});
    }

    // Null means that no writer is known for the key; names in those fields are then looked for
    // beneath the object only.
    static const Json* WritersOf(const Json* writers, const std::string& key) {
        if (!writers) return nullptr;
        const auto found = writers->find(key);
        return found == writers->end() ? nullptr : &*found;
    }

    std::vector<Unread> _unread;
    std::map<const SceneObject*, std::string> _origins;
};

}  // namespace

// Each call takes a new Builder, since the queue and the origins belong to a single tree.
std::unique_ptr<SceneObject> BuildObject(const std::string& name, const Json& description) {
    return Builder().Build(name, description, Builder::KindOf(description));
}

// The kind is given here and not derived from the description; it is what makes ReadMember refuse
// everything but children.
std::unique_ptr<SceneObject> BuildSceneRoot(const std::string& name, const Json& description) {
    return Builder().Build(name, description, Kind::Scene);
}
