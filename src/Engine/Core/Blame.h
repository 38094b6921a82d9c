#pragma once

#include <exception>
#include <optional>
#include <string>

class Object;

/// Which handler an exception came out of, so that the log names the code that failed beside the step that raised
/// the event. It is kept for one exception at a time, on each thread.
namespace Blame {

/// Keeps the innermost handler: one that raised the event for another is not noted over it.
void Note(const Object& handlerOwner, const std::exception& exception);

/// The noted handler's owner, by its LogName(), when this is the exception that it threw. Forgets it either way.
std::optional<std::string> Take(const std::exception& exception);

}  // namespace Blame
