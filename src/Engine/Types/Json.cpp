#include "Engine/Types/Json.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Storage/Files.h"

namespace {

// Copying and merging a document recurse, so a damaged file must not be able to exhaust the stack.
constexpr int kMaxDepth = 64;

/// How deeply the brackets outside strings nest. It is measured before parsing, because the parser that calls back
/// looks through the enclosing array each time a value in it ends, and so takes minutes over a long list.
int Depth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString && c == '\\') {
            ++i;
        } else if (inString) {
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (Depth(text) > kMaxDepth) throw DataError("the values are nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw DataError(error.what());
    }
}

Json ReadJsonFile(const std::filesystem::path& file, std::size_t limit) {
    const std::string text = Files::Read(file, limit);
    return DataError::At(file.string(), [&] { return ParseJson(text); });
}

std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
