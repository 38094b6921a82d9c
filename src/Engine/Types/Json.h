#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

/// Keeps an object's members in the order they were written.
using Json = nlohmann::ordered_json;

/// Throws DataError when the text is not JSON, or is nested unreasonably deep.
Json ParseJson(std::string_view text);

/// Throws IoError or DataError, with the file named.
Json ReadJsonFile(const std::filesystem::path& file);

/// Compact text. Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& json);
