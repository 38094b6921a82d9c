#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "Engine/Storage/FileDescriptor.h"

/// A file of lines that cannot grow without end: when it is full it becomes "<name>.old" and a new one begins. A line
/// is written whole or not at all, and one that an earlier run left without its end is ended first. Anything but a
/// regular file at the name is set aside.
class CappedFile {
public:
    explicit CappedFile(std::filesystem::path path, std::uintmax_t maxBytes = 1 << 20);

    /// Tells whether the line was written.
    bool AppendLine(std::string_view line);

private:
    enum class Opening { Append, Truncate };

    void Open(Opening opening);
    bool WriteWhole(std::string_view text);

    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    std::uintmax_t _bytes = 0;
    bool _isTorn = false;  ///< The file's last line has no end.
    std::optional<FileDescriptor> _file;
};
