#pragma once

#include <functional>

#include "Engine/Types/TypeInfo.h"

/// Gives the object that a copy refers to in place of the one that the original refers to.
using Counterpart = std::function<Object*(Object* original)>;

/// Makes one value like another of its type. Of an event only the bindings are copied.
void CopyValue(Value from, Value to, const Counterpart& counterpart = std::identity());
