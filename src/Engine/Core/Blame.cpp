#include "Engine/Core/Blame.h"

#include "Engine/Core/Object.h"

namespace Blame {

namespace {

struct Noted {
    const std::exception* exception = nullptr;
    std::string owner;
};

thread_local Noted noted;

}  // namespace

void Note(const Object& handlerOwner, const std::exception& exception) {
    if (noted.exception == &exception) return;
    noted = {&exception, handlerOwner.LogName()};
}

std::optional<std::string> Take(const std::exception& exception) {
    Noted taken = std::exchange(noted, {});
    if (taken.exception != &exception) return std::nullopt;
    return std::move(taken.owner);
}

}  // namespace Blame
