#pragma once

#include <memory>

#include <SDL.h>

#include "Host/Drawing/Compositor.h"
#include "Host/Drawing/Painter.h"

/// Paints a window in software.
class SurfacePainter final : public Painter {
public:
    /// Null when the window has no surface.
    static std::unique_ptr<Painter> Open(SDL_Window& window);

    explicit SurfacePainter(SDL_Window& window) : _window(window) {}

    Size ScreenSize() const override;
    void Present(std::span<const Stroke> strokes) override;

private:
    void DrawConverted(std::span<const Stroke> strokes, SDL_Surface& surface);

    SDL_Window& _window;
    Compositor _compositor;
    Bitmap _unconverted;
};
