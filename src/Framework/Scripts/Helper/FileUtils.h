#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Framework::FileUtils {

/// Whether the file exists and is not empty.
bool IsValidFile(const std::filesystem::path& filePath);

/// Keeps only ASCII letters, digits, underscores and dots. What would name a folder, "." or "..", becomes empty.
std::string GetValidFileName(std::string_view fileName);

/// Deletes the folder with everything in it. A symbolic link is removed, never followed. Throws IoError, also when
/// there is no such folder.
void DeleteDirectory(const std::filesystem::path& targetDir);

/// The bytes of all files in the folder and below it, not following symbolic links; 0 when there is no such folder.
/// Throws IoError.
std::int64_t GetDirectorySize(const std::filesystem::path& targetDir);

}  // namespace Framework::FileUtils
