/*
 * A sound as the engine knows it: only its file's path, with no samples.
 */
#pragma once

#include <filesystem>

#include "Engine/Assets/Asset.h"

class AudioClip : public Asset {
public:
    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};
