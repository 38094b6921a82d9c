#pragma once

#include <filesystem>

/// The folders that the game may write to. Creating one throws IoError when it fails.
namespace Framework::PathUtils {

/// The persistent data folder. Nothing is created or checked.
std::filesystem::path GetDataPath();

std::filesystem::path GetDownloadFolderPath(bool autoCreate = true);
inline constexpr const char* kSaveFolderName = "Save";
std::filesystem::path GetSaveFolderPath(bool autoCreate = true);
std::filesystem::path GetScreenShotFolderPath(bool autoCreate = true);

}  // namespace Framework::PathUtils
