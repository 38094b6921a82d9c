#include "Engine/Core/Blame.h"

#include "Engine/Core/Object.h"

namespace Blame {

namespace {

// Holding the exception keeps its address from being taken by a later one.
struct Noted {
    std::exception_ptr exception;
    std::string owner;
};

thread_local Noted noted;

}  // namespace

void Note(const Object& handlerOwner) {
    std::exception_ptr exception = std::current_exception();
    if (noted.exception == exception) return;
    noted = {std::move(exception), handlerOwner.LogName()};
}

std::optional<std::string> Take() {
    Noted taken = std::exchange(noted, {});
    if (!taken.exception || taken.exception != std::current_exception()) return std::nullopt;
    return std::move(taken.owner);
}

}  // namespace Blame
