/*
 * Looks up described members by name and list elements by index. Results point into the
 * description or into the live list, so they hold only as long as those do.
 */
#include "Engine/Types/TypeInfo.h"

#include <algorithm>

const FieldInfo* TypeShape::Record::FindField(std::string_view name) const {
    // An exact name wins: "x" finds a field "x" first, and "_x" only when there is none.
    auto found = std::ranges::find(fields, name, &FieldInfo::name);
    if (found == fields.end()) {
        found = std::ranges::find_if(fields, [name](const FieldInfo& field) {
            return field.name.starts_with('_') && field.name.substr(1) == name;
        });
    }
    return found == fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeShape::Record::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find(methods, name, &MethodInfo::name);
    return found == methods.end() ? nullptr : &*found;
}

Value Value::Element(std::size_t index) const {
    const auto& list = std::get<TypeShape::List>(type->shape);
    // The list's own accessor does not check the index, so this must come before it.
    if (index >= list.size(address)) throw IndexError("The list has no element " + std::to_string(index) + ".");
    return {&list.element(), list.at(address, index)};
}
