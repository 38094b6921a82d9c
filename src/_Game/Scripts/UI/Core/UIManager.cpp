/*
 * Two registries, one for screens and one for popups, map class names to components. Start-up maps
 * the layers, registers and initialises what the scene lists, and shows the first screen. Later
 * lookups go through Find, which answers from the registry or has Create build the entry from its
 * template. Either way the entry is initialised by SetUp.
 */
#include "_Game/Scripts/UI/Core/UIManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TemplateDocuments.h"
#include "Engine/Runtime/App.h"
#include "Engine/Scene/Instantiate.h"
#include "_Game/Scripts/UI/LanguageScreen.h"

namespace {

/// Throws DataError for a T in the tree that the list does not name.
template <class T>
void RequireListed(SceneObject& tree, const std::vector<OptionalHandle<T>>& list, const std::string& kind,
                   const std::string& field) {
    tree.ForEachInTree([&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            const auto* placed = dynamic_cast<const T*>(component.get());
            if (placed && std::ranges::find(list, placed, &Handle<T>::Get) == list.end())
                throw DataError(fmt::format("the {} {} is in the scene but not in {}", kind, object.Path(), field));
        }
    });
}

}  // namespace

void UIManager::CheckNeeds() const {
    // Climbs to the topmost parent, then widens to the whole scene if there is one, so that
    // objects outside the manager's own branch are checked too.
    SceneObject* tree = &Owner();
    while (tree->Parent()) tree = tree->Parent();
    if (SceneObject* scene = tree->Scene()) tree = scene;
    RequireListed(*tree, _arrScreens, "screen", "_arrScreens");
    RequireListed(*tree, _arrPopups, "popup", "_arrPopups");
}

void UIManager::OnInit() {
    MapLayers();
    for (const auto& screen : _arrScreens) Register(_dicScreens, screen->GetName(), *screen);
    // All screens are registered before the first is initialised, so one screen's OnInit can look
    // up another without a second copy being made.
    for (const auto& screen : _arrScreens) SetUp(_dicScreens, *screen);
    // Until this has run, GetPopup finds none of the scene's popups and would make one from the
    // template, so a screen's OnInit must not ask for one.
    for (const auto& popup : _arrPopups) _dicPopups.entries.emplace(popup->GetName(), popup);
    for (const auto& popup : _arrPopups) SetUp(_dicPopups, *popup);
    ShowScreen<LanguageScreen>();
}

void UIManager::OnRelease() {
    for (const auto& screen : _arrScreens) screen->OnRelease();
}

void UIManager::MapLayers() {
    constexpr EUILayer kLayers[] = {EUILayer::Screen, EUILayer::Popup, EUILayer::AlwaysOnTop};
    // With any other number of parents the map stays empty, and Create falls back to the manager's
    // own object.
    if (_layerRectTransforms.size() != std::size(kLayers)) return;
    for (std::size_t i = 0; i < std::size(kLayers); ++i) _layerRectTfDictCached[kLayers[i]] = _layerRectTransforms[i];
}

UIBase* UIManager::Find(Registry& registry, const std::string& key) {
    if (const auto found = registry.entries.find(key); found != registry.entries.end()) return found->second.Get();
    try {
        return Create(registry, key);
    } catch (const std::exception& error) {
        // Whatever Create throws becomes a log line and a null, so callers test the result instead
        // of catching.
        Log::Error(registry.creationFailure + error.what());
        return nullptr;
    }
}

UIBase* UIManager::Create(Registry& registry, const std::string& key) {
    const Handle<UIBase> original = registry.componentOf(Resources::Current().LoadTemplate(_uiRootPath + key));
    if (!original) {
        Log::Error("Prefab can not find in Resources/Prefab folder !");
        return nullptr;
    }
    // The layer is asked of the template, before a copy exists. For an unmapped layer the lookup
    // gives an empty handle.
    const Handle<RectTransform> layer = _layerRectTfDictCached[original->GetLayer()];
    SceneObject& parent = layer ? layer->Owner() : Owner();
    UIBase& copy = *registry.componentOf(Instantiate(original->Owner(), Vec3(0), kNoRotation, &parent));
    // The copy is registered only after its set-up, so its OnInit must not look up its own class:
    // that would start another copy.
    SetUp(registry, copy);
    copy.GetRect().FillParent();
    if (!Register(registry, key, copy)) copy.Owner().Destroy();
    return &copy;
}

// Its layout lacks something that its code needs, so the game cannot be played as it was made. The others are still set
// up, so that the one message names the one fault.
void UIManager::SetUp(const Registry& registry, UIBase& entry) {
    try {
        entry.OnInit(*this);
    } catch (const std::exception& error) {
        App::Stop("The " + registry.kind + " " + entry.LogName() + " of " +
                  TemplateDocuments::TemplateFile(_uiRootPath + entry.GetName()) +
                  " cannot be set up: " + error.what());
    }
}

// The first entry under a key stays, since emplace does not overwrite. A second listed screen of
// the same class is still initialised, and so hidden, but no lookup returns it.
bool UIManager::Register(Registry& registry, const std::string& key, UIBase& entry) {
    const bool added = registry.entries.emplace(key, &entry).second;
    if (!added) Log::Error("Invalid " + registry.kind + " name " + key + " of gameObject " + entry.Owner().Name());
    return added;
}
