#pragma once

#include <memory>
#include <string>

#include <SDL.h>

template <auto Free>
struct SdlDeleter {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns a resource of SDL's, which the given function frees.
template <class Resource, auto Free>
using SdlPointer = std::unique_ptr<Resource, SdlDeleter<Free>>;

using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;

/// A stream over bytes in memory, which must outlive it.
inline SDL_RWops* StreamOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}
