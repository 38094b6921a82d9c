/*
 * Draws strokes into the window's own SDL surface in memory and then has SDL bring that to the
 * screen. Present lets the compositor write straight into a surface of 32-bit XRGB or ARGB pixels,
 * and goes through a bitmap kept between frames for other formats.
 */
#include "Host/Window/SurfacePainter.h"

std::unique_ptr<Painter> SurfacePainter::Open(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_GetWindowSurface(&window) ? std::make_unique<SurfacePainter>(window) : nullptr;
}

Size SurfacePainter::ScreenSize() const {
    // Fetched anew each time, because SDL invalidates the surface when the window is resized.
    const SDL_Surface* surface = SDL_GetWindowSurface(&_window);
    return surface ? Size(surface->w, surface->h) : Size(1, 1);
}

void SurfacePainter::Present(std::span<const Stroke> strokes) {
    SDL_Surface* surface = SDL_GetWindowSurface(&_window);
    if (!surface) return;
    if (const Uint32 format = surface->format->format;
        format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
        // The pitch is in bytes and the stride in pixels, so a pitch of 2560 at 4 bytes a pixel
        // gives 640.
        const std::ptrdiff_t stride = surface->pitch / surface->format->BytesPerPixel;
        _compositor.Draw(strokes, {static_cast<Pixel*>(surface->pixels), {surface->w, surface->h}, stride});
    } else {
        DrawConverted(strokes, *surface);
    }
    SDL_UpdateWindowSurface(&_window);
}

void SurfacePainter::DrawConverted(std::span<const Stroke> strokes, SDL_Surface& surface) {
    if (const Size size(surface.w, surface.h); _unconverted.GetSize() != size) _unconverted = Bitmap(size);
    _compositor.Draw(strokes, _unconverted.View());
    SDL_ConvertPixels(surface.w, surface.h, SDL_PIXELFORMAT_XRGB8888, _unconverted.At(0, 0), _unconverted.Pitch(),
                      surface.format->format, surface.pixels, surface.pitch);
}
