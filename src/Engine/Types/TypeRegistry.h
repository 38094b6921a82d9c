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

}  // namespace TypeRegistry
