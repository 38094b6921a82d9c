/*
 * Throws the error for empty handles, naming the type through TypeName().
 */
#include "Engine/Core/Handle.h"

void ThrowEmptyHandle(const std::type_info& type) {
    throw NullReferenceError("Handle<" + TypeName(type) + "> is empty");
}
