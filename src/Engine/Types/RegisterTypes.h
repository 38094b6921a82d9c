#pragma once

#include "Engine/Types/TypeOf.h"
#include "Engine/Types/TypeRegistry.h"

/// Lets files name these component and asset classes. Registering a class again does no harm.
template <class... Types>
void RegisterTypes() {
    (TypeRegistry::Add(TypeOf<Types>()), ...);
}
