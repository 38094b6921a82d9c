/*
 * Builds the paths of the game's working folders by joining a fixed name to the data path,
 * creating the folder on request.
 */
#include "Framework/Scripts/Helper/PathUtils.h"

#include <string_view>

#include "Engine/Core/Errors.h"
#include "Engine/Runtime/App.h"

namespace fs = std::filesystem;

namespace Framework::PathUtils {
namespace {

fs::path WorkingFolder(std::string_view name, bool autoCreate) {
    fs::path folder = GetDataPath() / name;
    std::error_code error;
    // A folder that already exists is no error. Without autoCreate the error code stays clear, so
    // the check below cannot throw and the path may name a missing folder.
    if (autoCreate) fs::create_directories(folder, error);
    if (error) throw IoError("Cannot create " + folder.string() + ": " + error.message());
    return folder;
}

}  // namespace

fs::path GetDataPath() {
    return App::DataPath();
}

fs::path GetDownloadFolderPath(bool autoCreate) {
    return WorkingFolder("Download", autoCreate);
}

fs::path GetSaveFolderPath(bool autoCreate) {
    return WorkingFolder(kSaveFolderName, autoCreate);
}

fs::path GetScreenShotFolderPath(bool autoCreate) {
    return WorkingFolder("Screenshot", autoCreate);
}

}  // namespace Framework::PathUtils
