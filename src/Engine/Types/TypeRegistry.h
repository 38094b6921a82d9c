#pragma once

#include <string_view>

#include "Engine/Types/TypeInfo.h"

/// The component and asset classes that files can name.
namespace TypeRegistry {

void Add(const TypeInfo& type);

/// By full name, or by the name without its namespaces. Null when there is no such class.
const TypeInfo* Find(std::string_view name);

/// An object as its most derived class. Throws OperationError when that class is not registered.
Value Describe(Object& object);

/// A new object of the class. Throws DataError unless that is a class derived from Base that can be constructed.
template <class Base>
std::unique_ptr<Base> Create(const TypeInfo& type) {
    const auto create = type.As<TypeShape::Record>()->create;
    std::unique_ptr<Object> object = create ? create() : nullptr;
    if (!dynamic_cast<Base*>(object.get()))
        throw DataError(type.name + " cannot be made as a " + TypeName(typeid(Base)));
    return std::unique_ptr<Base>(dynamic_cast<Base*>(object.release()));
}

template <class Base>
std::unique_ptr<Base> Create(const std::string& name) {
    if (const TypeInfo* type = Find(name)) return Create<Base>(*type);
    throw DataError("there is no class " + name);
}

}  // namespace TypeRegistry
