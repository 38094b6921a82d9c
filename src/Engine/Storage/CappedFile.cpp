#include "Engine/Storage/CappedFile.h"

CappedFile::CappedFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes), _stream(_path, std::ios::app) {
    std::error_code error;
    if (const auto size = std::filesystem::file_size(_path, error); !error) _bytes = size;
}

void CappedFile::AppendLine(std::string_view line) {
    if (_bytes + line.size() + 1 > _maxBytes) {
        std::error_code ignored;
        std::filesystem::rename(_path, std::filesystem::path(_path) += ".old", ignored);
        _stream = std::ofstream(_path, std::ios::trunc);
        _bytes = 0;
    }
    _stream.clear();
    _stream << line << std::endl;
    _bytes += line.size() + 1;
}
