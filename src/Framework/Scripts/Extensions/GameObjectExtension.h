#pragma once

#include "Engine/Scene/SceneObject.h"

namespace Framework::GameObjectExtension {

inline void SetLayerRecursively(SceneObject& obj, int newLayer) {
    obj.ForEachInTree([newLayer](SceneObject& each) { each.SetLayer(newLayer); });
}

/// Only the direct children, and none that their handlers add meanwhile.
inline void SetActiveChilds(SceneObject& obj, bool value) {
    const auto& children = obj.Children();
    for (std::size_t i = 0, count = children.size(); i < count && i < children.size(); ++i)
        children[i]->SetActive(value);
}

/// Whether it belongs to a template and not to a scene.
inline bool IsPrefab(SceneObject& obj) {
    return obj.Scene() == nullptr;
}

}  // namespace Framework::GameObjectExtension
