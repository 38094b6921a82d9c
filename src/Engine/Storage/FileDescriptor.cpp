/*
 * Holds one open descriptor for its own lifetime and turns a failed system call into an IoError
 * that names the path.
 */
#include "Engine/Storage/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <fmt/core.h>

#include "Engine/Core/Errors.h"

FileDescriptor::FileDescriptor(std::filesystem::path path, int flags)
    : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, 0600)) {
    // A throw here skips the destructor, so close() never gets -1.
    Check(_descriptor >= 0, "open");
}

FileDescriptor::~FileDescriptor() {
    close(_descriptor);
}

void FileDescriptor::Check(bool succeeded, const char* attempt) const {
    // Reads errno, so call it straight after the system call.
    if (!succeeded) throw IoError(fmt::format("Cannot {} {}: {}", attempt, _path.c_str(), std::strerror(errno)));
}
