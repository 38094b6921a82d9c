/*
 * Owns the scenes and calls their components' handlers from lists of handles. Components enter the
 * frame and layout lists through Enlist, and RunFrame passes over those that RunFirstFrames has
 * not yet reached. Destroyed objects wait in `_doomed` until RunDestructions, so raw pointers held
 * during the other walks stay good. Whole trees are told of their destruction before they are
 * freed, the newest components first.
 */
#include "Engine/Scene/World.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace {

std::vector<Component*> ComponentsIn(SceneObject& tree, std::vector<Component*> found = {}) {
    tree.ForEachInTree([&found](const SceneObject& object) {
        for (const auto& component : object.Components()) found.push_back(component.get());
    });
    return found;
}

}  // namespace

World::World() {
    _scenes.push_back(std::make_unique<SceneObject>("Survivors", SceneObject::Kind::Scene));
    Survivors().SetActive(true);
}

World::~World() = default;

void World::ReplaceScenes(std::unique_ptr<SceneObject> scene) {
    while (_scenes.size() > 1) {
        // Told while the scene is still in the list and whole, so that handlers can reach the
        // objects around them. The survivors, at the front, are left by the loop's bound.
        NotifyDestruction(ComponentsIn(*_scenes.back()));
        _scenes.pop_back();
    }
    _activeScene = scene.get();
    AddScene(std::move(scene));
}

void World::AddScene(std::unique_ptr<SceneObject> scene) {
    // The scene joins the list before it wakes, so handlers that run during the activation can
    // already find it.
    _scenes.emplace_back(std::move(scene))->SetActive(true);
}

// The search starts after the first scene, so the survivors' root is not found by its name.
SceneObject* World::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(std::next(_scenes.begin()), _scenes.end(), name, &SceneObject::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

SceneObject& World::Place(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (_tearingDown) throw OperationError("Nothing is created while the game quits: " + object->Name());
    return (parent ? *parent : ActiveScene()).Adopt(std::move(object));
}

// The lists grow while they are walked, so they are walked by index.
void World::RunFirstFrames() {
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* component = _awaitingFirstFrame[i].Get();
        // The flag is set before the call and only for a running component, so one that is listed
        // twice gets one first frame.
        if (!component || !component->_running || std::exchange(component->_hadFirstFrame, true)) continue;
        Log::Contain({component, "OnFirstFrame"}, [component] { component->OnFirstFrame(); });
    }
    _awaitingFirstFrame.clear();
}

void World::RunFrame() {
    for (std::size_t i = 0; i < _frameWorkers.size(); ++i) {
        Component* component = _frameWorkers[i].Get();
        if (!component || !component->_running || !component->_hadFirstFrame) continue;
        Log::Contain({component, "OnFrame"}, [component] { component->OnFrame(); });
    }
    // Enlist adds every component without asking whether it has frame work; those without it drop
    // out here, after the walk.
    std::erase_if(_frameWorkers, [](const auto& component) { return !component || !component->_hasFrameWork; });
}

void World::RunLayout() {
    for (std::size_t i = 0; i < _layoutWorkers.size(); ++i) {
        Component* component = _layoutWorkers[i].Get();
        if (component && component->_running) {
            Log::Contain({component, "OnLayout"}, [component] { component->OnLayout(); });
        }
    }
    std::erase_if(_layoutWorkers, [](const auto& component) { return !component || !component->_hasLayoutWork; });
}

void World::RunDestructions() {
    // A destruction handler may doom more objects, which this same walk then reaches. For an entry
    // that went with its parent the handle is null, both casts give null and it is skipped.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (auto* object = dynamic_cast<SceneObject*>(_doomed[i].Get())) {
            NotifyDestruction(ComponentsIn(*object));
            Remove(*object);
        } else if (auto* component = dynamic_cast<Component*>(_doomed[i].Get())) {
            component->NotifyDestruction();
            component->Owner().Remove(*component);
        }
    }
    _doomed.clear();
}

void World::Remove(SceneObject& object) {
    if (object.GetKind() == SceneObject::Kind::Scene) {
        std::erase_if(_scenes, [&object](const auto& scene) { return scene.get() == &object; });
    } else {
        // The returned pointer is dropped at once, which destroys the object and all beneath it.
        object.Detach();
    }
}

void World::NotifyPause(bool paused) {
    for (Component* component : AllComponents()) {
        if (component->_running) Log::Contain({component, "OnPause"}, [&] { component->OnPause(paused); });
    }
}

void World::TearDown() {
    // Set before any handler runs: a second call returns here, and Place throws from now on.
    if (std::exchange(_tearingDown, true)) return;
    for (Component* component : AllComponents()) {
        if (component->_running) Log::Contain({component, "OnQuit"}, [component] { component->OnQuit(); });
    }
    // Gathered anew, because a quit handler may still have added components to existing objects.
    NotifyDestruction(AllComponents());
    _scenes.clear();
}

std::vector<Component*> World::AllComponents() const {
    std::vector<Component*> components;
    for (const auto& scene : _scenes) components = ComponentsIn(*scene, std::move(components));
    return components;
}

std::uint64_t World::Enlist(Component& component) {
    _frameWorkers.push_back(&component);
    if (component._hasLayoutWork) _layoutWorkers.push_back(&component);
    return ++_createdCount;
}

void World::NotifyDestruction(std::vector<Component*> components) {
    // Creation numbers only rise, so descending order puts the newest first: 3, 7, 5 are told as
    // 7, 5, 3, whatever their place in the tree.
    std::ranges::sort(components, std::greater(), &Component::_creationOrder);
    for (Component* component : components) component->NotifyDestruction();
}

SceneObject& CreateObject(std::string name, SceneObject* parent, SceneObject::Kind kind) {
    return World::Current().Place(std::make_unique<SceneObject>(std::move(name), kind), parent);
}
