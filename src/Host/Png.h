#pragma once

#include <filesystem>

#include "Engine/Ports/Renderer.h"
#include "Host/Drawing/Bitmap.h"

/// Reading refuses what is not a regular file of a size that a baked picture can have, and names the file in the
/// IoError that it throws.

/// The size in the file's header.
Size ReadPngSize(const std::filesystem::path& file);

Bitmap LoadPng(const std::filesystem::path& file);

/// Throws IoError.
void SavePng(const Pixels& pixels, const std::filesystem::path& file);
