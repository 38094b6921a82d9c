#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Files {

/// The whole file. Throws IoError.
std::string Read(const std::filesystem::path& file);

/// Replaces the file so that a crash at any moment leaves its old contents or its new ones. Throws IoError.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Moves a damaged file to a free name beside it, where it can be recovered by hand, and logs why.
void SetAside(const std::filesystem::path& file, std::string_view reason);

}  // namespace Files
