// The compiler must refuse this file with the message of Wait's condition: see tests/CMakeLists.txt.
#include <string>

#include "Engine/Routines/Routine.h"

Routine WaitForText(std::string text) {
    co_await Until([text] { return !text.empty(); });
}
