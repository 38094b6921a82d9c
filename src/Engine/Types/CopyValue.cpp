/*
 * Copies a value by the shape of its type, recursing through records and lists down to parts that
 * can be assigned whole, and passes object references through the counterpart.
 */
#include "Engine/Types/CopyValue.h"

void CopyValue(Value from, Value to, const Counterpart& counterpart) {
    // Comes first, so a type with its own assign is copied without asking the counterpart.
    if (from.type->assign) {
        from.type->assign(to.address, from.address);
    } else if (const auto* record = from.type->As<TypeShape::Record>()) {
        for (const FieldInfo& field : record->fields) CopyValue(from.Field(field), to.Field(field), counterpart);
    } else if (const auto* list = from.type->As<TypeShape::List>()) {
        const std::size_t size = list->size(from.address);
        // The target's elements must exist before they are copied into, and surplus ones go.
        list->resize(to.address, size);
        for (std::size_t i = 0; i < size; ++i) CopyValue(from.Element(i), to.Element(i), counterpart);
    } else if (const auto* reference = from.type->As<TypeShape::Reference>()) {
        reference->set(to.address, counterpart(reference->get(from.address)));
    } else if (const auto* signal = from.type->As<TypeShape::Signal>()) {
        auto& bindings = signal->bindings(to.address).bindings;
        bindings = signal->bindings(from.address).bindings;
        // The copied bindings still point at the original's targets until this step.
        for (auto& binding : bindings) binding.target = counterpart(binding.target.Get());
    }
}
