#include "Engine/Types/Json.h"

#include "Engine/Core/Errors.h"
#include "Engine/Storage/Files.h"

namespace {

// Copying and merging a document recurse, so a damaged file must not be able to exhaust the stack.
constexpr int kMaxDepth = 64;

}  // namespace

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw DataError("the values are nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

Json ReadJsonFile(const std::filesystem::path& file) {
    const std::string text = Files::Read(file);
    return DataError::At(file.string(), [&] { return ParseJson(text); });
}

std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
