/*
 * Makes a uniquely named folder under the system's temporary one, fills it on request and removes
 * it at the end.
 */
#include "Support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>

#include "Engine/Core/Errors.h"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pocket-toys-XXXXXX";
    // Replaces the X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw IoError("Cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& file, std::string_view bytes) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << bytes;
    return _path / file;
}
