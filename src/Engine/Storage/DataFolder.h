#pragma once

#include <filesystem>
#include <optional>

#include "Engine/Core/Object.h"
#include "Engine/Storage/CappedFile.h"
#include "Engine/Storage/FileDescriptor.h"

/// The folder of the player's data, held by one copy of the game at a time. It keeps the log while it is held.
class DataFolder : Object {
public:
    /// Creates the folder. Throws IoError when that fails or another copy of the game holds it.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    FileDescriptor _lock;
    std::optional<CappedFile> _log;
};
