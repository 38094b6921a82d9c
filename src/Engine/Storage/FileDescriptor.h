#pragma once

#include <filesystem>

/// An open file that is closed with this object.
class FileDescriptor {
public:
    /// Takes the flags of open(2). Throws IoError.
    FileDescriptor(std::filesystem::path path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return _descriptor; }

    /// Throws IoError, with the file's name and errno's text, unless the system call succeeded.
    void Check(bool succeeded, const char* attempt) const;

private:
    std::filesystem::path _path;
    int _descriptor;
};
