#include "Framework/Scripts/Helper/FileUtils.h"

#include <algorithm>
#include <iterator>

#include "Engine/Core/Errors.h"
#include "Framework/Scripts/Helper/AsciiText.h"

namespace fs = std::filesystem;

namespace Framework::FileUtils {
namespace {

/// "link/" and "link/." name what a link points to; "link" names the link.
fs::path EntryItself(fs::path path) {
    while (path.has_relative_path() && path.has_parent_path() && (!path.has_filename() || path.filename() == ".")) {
        path = path.parent_path();
    }
    return path;
}

std::int64_t SizeOfTree(const fs::path& folder) {
    std::uintmax_t size = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (fs::is_regular_file(entry.symlink_status())) size += entry.file_size();
    }
    return static_cast<std::int64_t>(size);
}

}  // namespace

bool IsValidFile(const fs::path& filePath) {
    std::error_code error;
    return fs::file_size(filePath, error) > 0 && !error;
}

std::string GetValidFileName(std::string_view fileName) {
    std::string name;
    std::ranges::copy_if(fileName, std::back_inserter(name),
                         [](char c) { return AsciiText::IsLetterOrDigit(c) || c == '_' || c == '.'; });
    return name == "." || name == ".." ? "" : name;
}

void DeleteDirectory(const fs::path& targetDir) {
    std::error_code error;
    if (!fs::is_directory(targetDir, error)) throw IoError("There is no folder " + targetDir.string());
    fs::remove_all(EntryItself(targetDir), error);
    if (error) throw IoError("Cannot delete " + targetDir.string() + ": " + error.message());
}

std::int64_t GetDirectorySize(const fs::path& targetDir) {
    try {
        return fs::is_directory(fs::symlink_status(EntryItself(targetDir))) ? SizeOfTree(targetDir) : 0;
    } catch (const fs::filesystem_error& error) {
        throw IoError(error.what());
    }
}

}  // namespace Framework::FileUtils
