#include "Engine/Storage/Files.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <fmt/core.h>

#include "Engine/Core/Log.h"
#include "Engine/Storage/FileDescriptor.h"

namespace fs = std::filesystem;

namespace Files {
namespace {

void WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        file.Check(written >= 0 || errno == EINTR, "write");
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

std::string Read(const fs::path& file) {
    const FileDescriptor input(file, O_RDONLY);
    std::string bytes;
    std::array<char, 16384> buffer;
    while (const ssize_t count = read(input.Get(), buffer.data(), buffer.size())) {
        input.Check(count > 0 || errno == EINTR, "read");
        if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = fs::path(file) += ".tmp";
    try {
        const FileDescriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        WriteAll(output, bytes);
        output.Check(fsync(output.Get()) == 0, "sync");
        output.Check(std::rename(temporary.c_str(), file.c_str()) == 0, "rename");
    } catch (const IoError&) {
        unlink(temporary.c_str());
        throw;
    }
    const FileDescriptor folder(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY);
    folder.Check(fsync(folder.Get()) == 0, "sync");
}

void SetAside(const fs::path& file, std::string_view reason) {
    std::error_code error;
    fs::path aside = fs::path(file) += ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
    fs::rename(file, aside, error);
    Log::Error(fmt::format("{} cannot be read ({}); {}", file.string(), reason,
                           error ? "it could not be moved: " + error.message() : "it is kept as " + aside.string()));
}

}  // namespace Files
