#pragma once

#include <memory>

#include <SDL.h>

template <auto Free>
struct SdlDeleter {
    void operator()(auto* resource) const { Free(resource); }
};

/// Owns a resource of SDL's, which the given function frees.
template <class Resource, auto Free>
using SdlPointer = std::unique_ptr<Resource, SdlDeleter<Free>>;

using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;
