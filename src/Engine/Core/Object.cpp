/*
 * Produces readable class names for logs and errors.
 */
#include "Engine/Core/Object.h"

#include <boost/core/demangle.hpp>

std::string TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    // One colon is erased and the other overwritten: "A::B" becomes "A.B".
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.erase(at, 1)[at] = '.';
    return name;
}
