#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Ambient.h"
#include "Engine/Scene/Component.h"

/// The running scenes, and the calling of their components' handlers.
class World : public Ambient<World> {
public:
    World();
    ~World();

    /// The scenes' roots. The first holds the objects that survive scene loads.
    const std::vector<std::unique_ptr<SceneObject>>& Scenes() const { return _scenes; }
    SceneObject& Survivors() const { return *_scenes.front(); }
    /// Where objects without a parent are created.
    SceneObject& ActiveScene() const { return _activeScene ? *_activeScene : *_scenes.back(); }

    /// Destroys every scene but the survivors', then wakes this one. Call it only between frames.
    void ReplaceScenes(std::unique_ptr<SceneObject> scene);
    /// Wakes this one beside the others. Call it only between frames. Destroying its root unloads it.
    void AddScene(std::unique_ptr<SceneObject> scene);
    /// The root of the first running scene of that name, or null.
    SceneObject* FindScene(std::string_view name) const;
    void SetActiveScene(SceneObject& scene) { _activeScene = &scene; }

    /// Puts a new object under the parent, or with null into the active scene. Throws OperationError during teardown.
    SceneObject& Place(std::unique_ptr<SceneObject> object, SceneObject* parent);
    bool IsTearingDown() const { return _tearingDown; }

    /// Every component of that class, active or not, in scene-tree order.
    template <class T>
    std::vector<Handle<T>> FindAll() const {
        std::vector<Handle<T>> found;
        for (Component* component : AllComponents()) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    /// The first component of that class on an active object.
    template <class T>
    Handle<T> FindActive() const {
        for (const Handle<T>& found : FindAll<T>()) {
            if (found->Owner().IsActiveInHierarchy()) return found;
        }
        return nullptr;
    }

    void RunFirstFrames();
    void RunFrame();
    void RunLayout();
    void RunDestructions();
    void NotifyPause(bool paused);
    /// Runs the quit handlers, then destroys everything, the newest components first.
    void TearDown();

private:
    friend class Component;
    friend class SceneObject;

    std::vector<Component*> AllComponents() const;
    /// Gives a component its place in the order of creation.
    std::uint64_t Enlist(Component& component);
    void AwaitFirstFrame(Component& component) { _awaitingFirstFrame.push_back(&component); }
    void DestroyLater(Object& doomed) { _doomed.push_back(&doomed); }
    void Remove(SceneObject& object);
    static void NotifyDestruction(std::vector<Component*> components);

    std::vector<std::unique_ptr<SceneObject>> _scenes;
    Handle<SceneObject> _activeScene;
    std::vector<Handle<Component>> _awaitingFirstFrame;
    std::vector<Handle<Component>> _frameWorkers;
    std::vector<Handle<Component>> _layoutWorkers;
    std::vector<Handle<Object>> _doomed;
    std::uint64_t _createdCount = 0;
    bool _tearingDown = false;
};

/// A new empty object under the parent, or at the top of the active scene.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr,
                          SceneObject::Kind kind = SceneObject::Kind::Plain);
