#pragma once

#include <filesystem>
#include <string_view>

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }
    /// Writes a file inside it, with the folders on the way.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};
