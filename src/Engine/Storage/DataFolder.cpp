#include "Engine/Storage/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/core.h>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

namespace {

std::filesystem::path Created(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw IoError(fmt::format("Cannot create the data folder {}: {}", path.string(), error.message()));
    return path;
}

/// The same failure may name another temporary file or count each time.
std::string WithoutNumbers(std::string_view text) {
    std::string shape;
    for (const char c : text) {
        const bool isDigit = c >= '0' && c <= '9';
        if (!isDigit || shape.empty() || shape.back() != '#') shape += isDigit ? '#' : c;
    }
    return shape;
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path, std::span<const std::filesystem::path> savedFiles)
    : _path(Created(path)), _lock(_path, O_RDONLY | O_DIRECTORY) {
    const bool locked = Lock();
    if (access(_path.c_str(), W_OK) != 0) {
        std::cerr << fmt::format("The data folder {} cannot be written ({}), so nothing will be kept.\n",
                                 _path.string(), std::strerror(errno));
    }
    Log::Written.Add(static_cast<Object*>(this), [this](LogLevel level, std::string_view text) { Keep(level, text); });
    _log = std::make_unique<CappedFile>(_path / "game.log");
    // Held, the folder has no other writer, so a temporary file of a save in it is a leftover of a run that ended.
    if (locked) Files::RemoveLeftovers(_path, savedFiles);
}

// The lock is on the folder itself, so that it needs no write access and ends with the process. Where the system
// cannot lock, the game runs unlocked.
bool DataFolder::Lock() {
    if (flock(_lock.Get(), LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) {
        throw IoError(
            fmt::format("Another copy of the game is already running on the data folder {}.", _path.string()));
    }
    return false;
}

// The game logs its progress at error level, and a disk that refuses one line refuses the next, so only exceptions
// go to stderr, each kind once.
void DataFolder::Keep(LogLevel level, std::string_view text) {
    const std::string line = fmt::format("[{}] {}", Log::LevelName(level), text);
    if (_log && _log->AppendLine(line)) return;
    if (level == LogLevel::Exception && _told.insert(WithoutNumbers(line)).second) std::cerr << line << '\n';
}
