#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Storage/Files.h"

/// Keeps an object's members in the order they were written.
using Json = nlohmann::ordered_json;

/// Throws DataError when the text is not JSON, or is nested unreasonably deep.
Json ParseJson(std::string_view text);

/// Throws IoError or DataError, with the file named. A file larger than the limit is not read.
Json ReadJsonFile(const std::filesystem::path& file, std::size_t limit = Files::kLargestText);

/// Compact text. Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& json);
