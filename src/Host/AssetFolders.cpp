/*
 * Both paths are fixed by macros when the program is compiled.
 */
#include "Host/AssetFolders.h"

std::filesystem::path SourceAssetFolder() {
    return SOURCE_ASSET_FOLDER;
}

std::filesystem::path BakedAssetFolder() {
    return BAKED_ASSET_FOLDER;
}
