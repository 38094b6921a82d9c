#include "Engine/Storage/CappedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include <fmt/core.h>

#include "Engine/Core/Errors.h"
#include "Engine/Storage/Files.h"

namespace fs = std::filesystem;

namespace {

/// Whether the file's last line lacks its end, as a power cut or a full disk can leave it.
bool EndsTorn(const fs::path& path) {
    try {
        const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
        const off_t size = lseek(file.Get(), 0, SEEK_END);
        char last = '\n';
        return size > 0 && pread(file.Get(), &last, 1, size - 1) == 1 && last != '\n';
    } catch (const IoError&) {
        return false;
    }
}

}  // namespace

CappedFile::CappedFile(fs::path path, std::uintmax_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {
    Open(Opening::Append);
    std::error_code error;
    if (const auto size = fs::file_size(_path, error); !error) _bytes = size;
    _isTorn = _file && EndsTorn(_path);
}

// A torn line is ended by the next, so that the lines after it stay whole.
bool CappedFile::AppendLine(std::string_view line) {
    if (_bytes + (_isTorn ? 1 : 0) + line.size() + 1 > _maxBytes) {
        std::error_code ignored;
        fs::rename(_path, fs::path(_path) += ".old", ignored);
        Open(Opening::Truncate);
        _bytes = 0;
        _isTorn = false;
    }
    const std::string text = fmt::format("{}{}\n", _isTorn ? "\n" : "", line);
    if (!_file || !WriteWhole(text)) return false;
    _bytes += text.size();
    _isTorn = false;
    return true;
}

// Opening does not wait for a reader, so that a pipe at the name cannot hang the game until it is set aside.
void CappedFile::Open(Opening opening) {
    _file.reset();
    std::error_code error;
    const fs::file_status status = fs::status(_path, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) Files::SetAside(_path, "not a regular file");
    const int flags = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | (opening == Opening::Truncate ? O_TRUNC : 0);
    try {
        _file.emplace(_path, flags);
    } catch (const IoError&) {
        // Left empty, so that lines are dropped until the next file begins.
    }
}

// A full disk may take a part of the line; that part is cut off again, so that the next line does not follow it.
bool CappedFile::WriteWhole(std::string_view text) {
    const int file = _file->Get();
    const off_t start = lseek(file, 0, SEEK_END);
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (start >= 0 && ftruncate(file, start) != 0) _bytes = _maxBytes;  // The next line begins a new file.
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
