#pragma once

#include <filesystem>

#include "Engine/Ports/Renderer.h"
#include "Host/Drawing/Bitmap.h"

/// Reads only the file's header. Throws IoError.
Size ReadPngSize(const std::filesystem::path& file);

/// Throws IoError.
Bitmap LoadPng(const std::filesystem::path& file);

/// Throws IoError.
void SavePng(const Pixels& pixels, const std::filesystem::path& file);
