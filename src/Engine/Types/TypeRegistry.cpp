/*
 * Indexes descriptions by name and by type id. The maps hold pointers, and the name keys are views
 * into TypeInfo::name, so an added description must stay alive and unmoved.
 */
#include "Engine/Types/TypeRegistry.h"

#include <typeindex>
#include <unordered_map>

namespace TypeRegistry {
namespace {

std::unordered_map<std::string_view, const TypeInfo*> byName;
std::unordered_map<std::type_index, const TypeInfo*> byId;

}  // namespace

void Add(const TypeInfo& type) {
    const std::string_view name = type.name;
    byId[*type.id] = &type;
    byName[name] = &type;
    // "A.B" is also found as "B", unless that key is taken already. Without a dot, npos + 1 wraps
    // to 0 and the whole name is used.
    byName.try_emplace(name.substr(name.rfind('.') + 1), &type);
}

const TypeInfo* Find(std::string_view name) {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

Value Describe(Object& object) {
    const auto found = byId.find(typeid(object));
    if (found == byId.end()) throw OperationError("The class " + TypeName(typeid(object)) + " is not registered.");
    // Casting to void* gives the start of the most derived object, the address its field functions
    // expect.
    return {found->second, dynamic_cast<void*>(&object)};
}

}  // namespace TypeRegistry
