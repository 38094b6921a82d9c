#pragma once

#include <filesystem>

/// The assets that are read as they were written: scenes, templates, item lists and string tables.
std::filesystem::path SourceAssetFolder();

/// The assets that the build makes, in `pictures/`, `sounds/` and `fonts/`.
std::filesystem::path BakedAssetFolder();
