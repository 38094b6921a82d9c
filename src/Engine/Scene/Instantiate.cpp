#include "Engine/Scene/Instantiate.h"

#include <unordered_map>

#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Types/TypeRegistry.h"

namespace {

class Copier {
public:
    std::unique_ptr<SceneObject> Copy(SceneObject& original) {
        auto copy = CopyStructure(original);
        original.ForEachInTree([this](const SceneObject& object) {
            for (const auto& component : object.Components()) {
                CopyValue(TypeRegistry::Describe(*component), TypeRegistry::Describe(*_copies.at(component.get())));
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
            const bool isTransform = component.get() == &original.GetTransform();
            _copies[component.get()] =
                isTransform ? &copy->GetTransform()
                            : &copy->Add(TypeRegistry::Create<Component>(*TypeRegistry::Describe(*component).type));
        }
        for (const auto& child : original.Children()) copy->Adopt(CopyStructure(*child));
        return copy;
    }

    void CopyValue(Value from, Value to) const {
        if (from.type->assign) {
            from.type->assign(to.address, from.address);
        } else if (const auto* record = from.type->As<TypeShape::Record>()) {
            for (const FieldInfo& field : record->fields) CopyValue(from.Field(field), to.Field(field));
        } else if (const auto* list = from.type->As<TypeShape::List>()) {
            list->resize(to.address, list->size(from.address));
            for (std::size_t i = 0; i < list->size(from.address); ++i) CopyValue(from.Element(i), to.Element(i));
        } else if (const auto* reference = from.type->As<TypeShape::Reference>()) {
            reference->set(to.address, Counterpart(reference->get(from.address)));
        } else if (const auto* signal = from.type->As<TypeShape::Signal>()) {
            for (const auto& binding : signal->bindings(from.address).bindings) {
                signal->bindings(to.address).bindings.push_back({Counterpart(binding.target.Get()), binding.call});
            }
        }
    }

    Object* Counterpart(Object* original) const {
        const auto found = _copies.find(original);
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
    sleeping->SetActive(false);
    SceneObject& copy = World::Current().Place(std::move(sleeping), parent);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    copy.SetActive(original.IsActive());
    return copy;
}
