#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "Engine/Core/Object.h"
#include "Engine/Storage/CappedFile.h"
#include "Engine/Storage/FileDescriptor.h"

enum class LogLevel;

/// The folder of the player's data, held by one copy of the game at a time. It keeps the log while it is held; an
/// exception that the log cannot take goes to stderr, once for each failure, and so does a word that the folder cannot
/// be written.
class DataFolder : Object {
public:
    /// Creates the folder, and removes what saves of these files, given from it, left when they did not finish. Throws
    /// IoError when that fails or another copy of the game holds it.
    explicit DataFolder(const std::filesystem::path& path, std::span<const std::filesystem::path> savedFiles = {});

    const std::filesystem::path& Path() const { return _path; }

private:
    bool Lock();
    void Keep(LogLevel level, std::string_view text);

    std::filesystem::path _path;
    FileDescriptor _lock;
    std::unique_ptr<CappedFile> _log;
    std::set<std::string> _told;  ///< The failures said on stderr, without their numbers.
};
