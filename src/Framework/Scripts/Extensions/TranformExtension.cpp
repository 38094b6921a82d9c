#include "Framework/Scripts/Extensions/TranformExtension.h"

#include <algorithm>
#include <deque>
#include <ranges>

#include "Framework/Scripts/Extensions/ComponentExtension.h"

namespace Framework::TranformExtension {

using StringExtension::IsMatchWith;

int GetChildCount(const Transform& trans, bool includeInactive) {
    const auto& children = trans.Owner().Children();
    return static_cast<int>(includeInactive ? std::ssize(children)
                                            : std::ranges::count_if(children, &SceneObject::IsActive));
}

Handle<Transform> FindDeepChildBFS(const Transform& parent, OptionalText childName, EStringMatchType matchType) {
    if (!childName) return nullptr;
    for (std::deque<const SceneObject*> queue{&parent.Owner()}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->Children()) {
            if (IsMatchWith(child->Name(), childName, matchType)) return &child->GetTransform();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Handle<Transform> FindDeepChildDFS(const Transform& parent, OptionalText childName, EStringMatchType matchType) {
    if (!childName) return nullptr;
    for (const auto& child : parent.Owner().Children()) {
        if (IsMatchWith(child->Name(), childName, matchType)) return &child->GetTransform();
        if (auto found = FindDeepChildDFS(child->GetTransform(), childName, matchType)) return found;
    }
    return nullptr;
}

void DestroyAllChildren(const Transform& transform, const TypeInfo* exceptChildType, OptionalText exceptChildName,
                        EStringMatchType matchType) {
    for (const auto& child : transform.Owner().Children() | std::views::reverse) {
        if (exceptChildName && IsMatchWith(child->Name(), exceptChildName, matchType)) continue;
        if (exceptChildType && ComponentExtension::FindComponent(*child, *exceptChildType)) continue;
        child->Destroy();
    }
}

}  // namespace Framework::TranformExtension
