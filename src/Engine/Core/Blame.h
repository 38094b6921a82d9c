#pragma once

#include <exception>
#include <optional>
#include <string>

class Object;

/// Which handler an exception came out of, so that the log names the code that failed beside the step that raised
/// the event. It is kept for one exception at a time, on each thread, and both calls belong inside a catch block.
namespace Blame {

/// Notes the exception being handled. Keeps the innermost handler: one that raised the event for another is not noted
/// over it.
void Note(const Object& handlerOwner);

/// The noted handler's owner, by its LogName(), when the exception being handled is the one that it threw. Forgets it
/// either way.
std::optional<std::string> Take();

}  // namespace Blame
