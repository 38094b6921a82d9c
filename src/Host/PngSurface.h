#pragma once

#include <filesystem>

#include "Host/SdlPointer.h"

/// A picture as SDL decodes it, read as LoadPng reads one. Throws IoError.
SurfacePointer ReadPng(const std::filesystem::path& file);
