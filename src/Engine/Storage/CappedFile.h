#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

/// A file of lines that cannot grow without end: when it is full it becomes "<name>.old" and a new one begins. Lines
/// that cannot be written are dropped.
class CappedFile {
public:
    explicit CappedFile(std::filesystem::path path, std::uintmax_t maxBytes = 1 << 20);

    void AppendLine(std::string_view line);

private:
    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    std::uintmax_t _bytes = 0;
    std::ofstream _stream;
};
