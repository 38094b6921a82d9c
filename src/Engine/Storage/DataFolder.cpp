#include "Engine/Storage/DataFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

#include <fmt/core.h>

#include "Engine/Core/Log.h"

namespace {

std::filesystem::path Created(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw IoError(fmt::format("Cannot create the data folder {}: {}", path.string(), error.message()));
    return path;
}

}  // namespace

// The lock is on the folder itself, so that it needs no write access and ends with the process.
DataFolder::DataFolder(const std::filesystem::path& path) : _path(Created(path)), _lock(_path, O_RDONLY | O_DIRECTORY) {
    if (flock(_lock.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw IoError(
            fmt::format("Another copy of the game is already running on the data folder {}.", _path.string()));
    }
    _log.emplace(_path / "game.log");
    Log::Written.Add(static_cast<Object*>(this), [this](LogLevel level, std::string_view text) {
        _log->AppendLine(fmt::format("[{}] {}", Log::LevelName(level), text));
    });
}
