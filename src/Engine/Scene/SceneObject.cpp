/*
 * Keeps a tree of objects that own their components and children, and works out which of them are
 * active. A move goes from SetParent through Detach to Adopt, and both Adopt and SetActive call
 * RefreshActivity, which marks the changed part of the tree and then runs handlers. Activity
 * starts at a scene's root, so a template stays asleep. Destroy only queues the object with the
 * world.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/World.h"

// A scene sleeps until the world activates it.
SceneObject::SceneObject(std::string name, Kind kind)
    : _name(std::move(name)), _kind(kind), _active(kind != Kind::Scene) {
    // The transform goes in first because GetTransform and GetRect cast the front component
    // without testing its class.
    Add(kind == Kind::Widget ? std::make_unique<RectTransform>() : std::make_unique<Transform>());
}

SceneObject::~SceneObject() {
    Expire();
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

// Climbs by `_parent` and so takes in the scene's root, where Path stops at the top object:
// "Home/Game/Breacher" here is "Game/Breacher" there.
std::string SceneObject::ScenePath() const {
    return _parent ? _parent->ScenePath() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

SceneObject* SceneObject::Scene() {
    if (_kind == Kind::Scene) return this;
    return _parent ? _parent->Scene() : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &SceneObject::_name);
    return found == _children.end() ? nullptr : found->get();
}

void SceneObject::SetParent(SceneObject* parent) {
    if (!_parent || !Scene()) throw OperationError("The object " + _name + " is in no scene.");
    // The walk starts at the new parent itself. A loop would make the object own itself, and walks
    // through the tree would not end.
    for (const SceneObject* above = parent; above; above = above->_parent) {
        if (above == this) throw ArgumentError("The object " + _name + " cannot be put under itself.");
    }
    // Found before Detach, which clears the `_parent` that Scene() climbs by.
    SceneObject& holder = parent ? *parent : *Scene();
    holder.Adopt(Detach());
}

void SceneObject::KeepAcrossScenes() {
    SceneObject& survivors = World::Current().Survivors();
    if (Scene() != &survivors) SetParent(&survivors);
}

void SceneObject::Destroy() {
    if (!Scene()) throw OperationError("The template " + _name + " cannot be destroyed.");
    World::Current().DestroyLater(*this);
}

Transform& SceneObject::GetTransform() const {
    return static_cast<Transform&>(*_components.front());
}

RectTransform& SceneObject::GetRect() const {
    if (_kind != Kind::Widget) throw NullReferenceError("The object " + Path() + " has no rect.");
    return static_cast<RectTransform&>(*_components.front());
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    if (_activeInHierarchy) {
        Log::Contain({&added, "OnLayout"}, [&added] { added.OnLayout(); });
        added.SyncState();
    }
    return added;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.RefreshActivity();
    return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::Remove(const Component& component) {
    std::erase_if(_components, [&](const auto& owned) { return owned.get() == &component; });
}

// The whole tree changes before the first handler runs, so that every handler sees the same state.
void SceneObject::RefreshActivity() {
    std::vector<Component*> changed;
    MarkActivity(changed);
    for (Component* component : changed) {
        // Read again for each component, so the remaining layouts are skipped once a handler has
        // deactivated this object.
        if (_activeInHierarchy && component->_enabled) {
            Log::Contain({component, "OnLayout"}, [component] { component->OnLayout(); });
        }
    }
    for (Component* component : changed) component->SyncState();
}

void SceneObject::MarkActivity(std::vector<Component*>& changed) {
    const bool active = _active && (_parent ? _parent->_activeInHierarchy : _kind == Kind::Scene);
    // An unchanged object ends the descent, since its children depend only on its state and their
    // own flags. When a parent goes off above a child that was already off, the child's subtree is
    // not listed.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) changed.push_back(component.get());
    for (const auto& child : _children) child->MarkActivity(changed);
}
