#pragma once

#include <filesystem>

#include "Engine/Ports/Renderer.h"

/// Reads only the file's header. Throws IoError.
Size ReadPngSize(const std::filesystem::path& file);

/// Throws IoError.
Pixels LoadPng(const std::filesystem::path& file);

/// Throws IoError.
void SavePng(const Pixels& pixels, const std::filesystem::path& file);
