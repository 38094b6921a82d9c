/*
 * Copies a tree of scene objects in two passes and places the result in the world. The first pass
 * builds empty objects and components and maps each original to its copy; the second fills in the
 * fields and uses that map to redirect references.
 */
#include "Engine/Scene/Instantiate.h"

#include <functional>
#include <unordered_map>

#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Types/CopyValue.h"
#include "Engine/Types/TypeRegistry.h"

namespace {

class Copier {
public:
    std::unique_ptr<SceneObject> Copy(SceneObject& original) {
        auto copy = CopyStructure(original);
        // Fields wait until the whole tree is mapped, since a component may refer to one in a
        // later child.
        original.ForEachInTree([this](const SceneObject& object) {
            for (const auto& component : object.Components()) {
                CopyValue(TypeRegistry::Describe(*component), TypeRegistry::Describe(*_copies.at(component.get())),
                          std::bind_front(&Copier::CopyOf, this));
            }
        });
        return copy;
    }

private:
    std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original) {
        auto copy = std::make_unique<SceneObject>(original.Name(), original.GetKind());
        copy->SetActive(original.IsActive());
        copy->SetLayer(original.Layer());
        _copies[&original] = copy.get();
        for (const auto& component : original.Components()) {
            // A new object already has its transform, so that one is mapped instead of added.
            const bool isTransform = component.get() == &original.GetTransform();
            _copies[component.get()] =
                isTransform ? &copy->GetTransform()
                            : &copy->Add(TypeRegistry::Create<Component>(*TypeRegistry::Describe(*component).type));
        }
        for (const auto& child : original.Children()) copy->Adopt(CopyStructure(*child));
        return copy;
    }

    Object* CopyOf(Object* original) const {
        const auto found = _copies.find(original);
        // A reference to a child within the tree leads to the child's copy; one to an object
        // outside, or null, is not in the map and stays as it is.
        return found == _copies.end() ? original : found->second;
    }

    std::unordered_map<const Object*, Object*> _copies;
};

}  // namespace

SceneObject& Instantiate(SceneObject& original, SceneObject* parent) {
    return World::Current().Place(Copier().Copy(original), parent);
}

SceneObject& Instantiate(SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent) {
    auto sleeping = Copier().Copy(original);
    // Kept inactive while it is placed and moved, so that OnCreate and OnEnable already see the
    // final position. A copy of an inactive original stays inactive.
    sleeping->SetActive(false);
    SceneObject& copy = World::Current().Place(std::move(sleeping), parent);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    copy.SetActive(original.IsActive());
    return copy;
}
