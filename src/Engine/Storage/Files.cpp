#include "Engine/Storage/Files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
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

/// A name beside the file that nothing holds, whatever an earlier run left there. IsTemporaryNameOf() knows its form.
fs::path FreeTemporaryName(const fs::path& file) {
    static unsigned lastNumber = 0;
    std::error_code missing;
    fs::path name;
    do {
        name = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), ++lastNumber);
    } while (fs::exists(fs::symlink_status(name, missing)));
    return name;
}

/// Tells whether the name is that of the file, then ".<pid>-<n>.tmp".
bool IsTemporaryNameOf(std::string_view name, std::string_view file) {
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() <= file.size() + kEnd.size() || !name.starts_with(file) || !name.ends_with(kEnd)) return false;
    const std::string_view middle = name.substr(file.size(), name.size() - file.size() - kEnd.size());
    const auto dash = middle.find('-');
    const auto isNumber = [](std::string_view part) {
        return !part.empty() && std::ranges::all_of(part, [](unsigned char c) { return std::isdigit(c); });
    };
    return middle.starts_with('.') && dash != middle.npos && isNumber(middle.substr(1, dash - 1)) &&
           isNumber(middle.substr(dash + 1));
}

void RemoveLeftoversOf(const fs::path& file) {
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        std::error_code kept;
        if (!entry->is_symlink(kept) && entry->is_regular_file(kept) &&
            IsTemporaryNameOf(entry->path().filename().string(), file.filename().string()) &&
            fs::remove(entry->path(), kept))
            Log::Info(fmt::format("Removed {}, left by a save that did not finish", entry->path().string()));
    }
}

enum class Keeping { Moved, Copied };

/// Keeps the file under a free name beside it, logs why, and tells whether it is kept. A moved file is one that cannot
/// be read, for the reason given; a copied one is one of which the caller tells what.
bool KeepAside(const fs::path& file, std::string_view reason, Keeping keeping) {
    std::error_code error;
    fs::path aside = fs::path(file) += ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
    const bool moved = keeping == Keeping::Moved;
    if (moved) {
        fs::rename(file, aside, error);
    } else if (!fs::copy_file(file, aside, error)) {
        std::error_code ignored;
        fs::remove(aside, ignored);  // A part of a copy only hides that there is none.
    }
    const std::string what = moved ? fmt::format("{} cannot be read ({})", file.string(), reason)
                                   : fmt::format("{} {}", file.string(), reason);
    const std::string where = error ? fmt::format("it could not be {}: {}", moved ? "moved" : "copied", error.message())
                                    : fmt::format("{} is kept as {}", moved ? "it" : "the whole file", aside.string());
    Log::Error(what + "; " + where);
    return !error;
}

}  // namespace

// Opening does not wait for a writer, so that a pipe or a device at the name is refused instead of hanging.
std::string Read(const fs::path& file, std::size_t limit) {
    return ReadStart(file, std::numeric_limits<std::size_t>::max(), limit);
}

std::string ReadStart(const fs::path& file, std::size_t count, std::size_t limit) {
    const FileDescriptor input(file, O_RDONLY | O_NONBLOCK);
    struct stat facts {};
    input.Check(fstat(input.Get(), &facts) == 0, "examine");
    if (!S_ISREG(facts.st_mode)) throw IoError(fmt::format("{} is not a regular file", file.string()));
    const auto tooLarge = [&] { return IoError(fmt::format("{} is larger than {} bytes", file.string(), limit)); };
    if (static_cast<std::uintmax_t>(facts.st_size) > limit) throw tooLarge();
    std::string bytes;
    std::array<char, 16384> buffer;
    while (bytes.size() < count) {
        const ssize_t got = read(input.Get(), buffer.data(), std::min(buffer.size(), count - bytes.size()));
        if (got == 0) break;
        input.Check(got > 0 || errno == EINTR, "read");
        if (got > 0) bytes.append(buffer.data(), static_cast<std::size_t>(got));
        if (bytes.size() > limit) throw tooLarge();
    }
    return bytes;
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path temporary = FreeTemporaryName(file);
    const FileDescriptor output(temporary, O_WRONLY | O_CREAT | O_EXCL);
    try {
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
    KeepAside(file, reason, Keeping::Moved);
}

bool CopyAside(const fs::path& file, std::string_view what) {
    return KeepAside(file, what, Keeping::Copied);
}

void RemoveLeftovers(const fs::path& folder, std::span<const fs::path> savedFiles) {
    for (const fs::path& file : savedFiles) RemoveLeftoversOf(folder / file);
}

}  // namespace Files
