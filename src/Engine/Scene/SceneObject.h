#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Handle.h"

class Component;
class RectTransform;
class Transform;

/// A node of a scene or a template. It owns its components, the first of which is its transform, and its children.
class SceneObject : public Object {
public:
    enum class Kind {
        Plain,
        Widget,  ///< Has a RectTransform.
        Scene,   ///< The hidden root that holds a scene's top objects.
    };

    SceneObject(std::string name, Kind kind);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top object down to this one, joined by "/".
    std::string Path() const;
    /// The same path with the name of its scene in front, if it is in one: "Home/Game/Breacher".
    std::string ScenePath() const;
    Kind GetKind() const { return _kind; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActive() const { return _active; }
    /// Active, as are all its parents, and in a scene that is running.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null for a top object.
    SceneObject* Parent() const { return _parent && _parent->_kind != Kind::Scene ? _parent : nullptr; }
    /// The root of its scene; null for a template.
    SceneObject* Scene();
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    /// The direct child of that name, or null.
    SceneObject* FindChild(std::string_view name) const;
    /// Makes it the last child of the parent, or with null a top object of its scene. Its local pose stays.
    void SetParent(SceneObject* parent);
    /// Moves it to the top of the scene that no load replaces.
    void KeepAcrossScenes();
    /// Destroys it and its children at the end of the frame.
    void Destroy();

    Transform& GetTransform() const;
    /// Throws NullReferenceError unless it is a widget.
    RectTransform& GetRect() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Its first component of that class.
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The nearest such component on this object or above it.
    template <class T>
    Handle<T> GetInParents() const {
        Handle<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// On an active object the component's creation and enable handlers run inside the call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    /// Takes an object as its last child, which comes alive inside the call if this one is.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);

    /// Visits this object and all beneath it, parents first. The visitor must not change the tree.
    template <class Visitor>
    void ForEachInTree(const Visitor& visit) {
        visit(*this);
        for (const auto& child : _children) child->ForEachInTree(visit);
    }

private:
    friend class World;

    std::unique_ptr<SceneObject> Detach();
    void Remove(const Component& component);
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& changed);

    std::string _name;
    Kind _kind;
    int _layer = 0;
    bool _active;
    bool _activeInHierarchy = false;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
};
