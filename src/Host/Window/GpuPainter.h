#pragma once

#include <memory>

#include "Host/Drawing/Painter.h"
#include "Host/SdlPointer.h"

/// Paints a window with one of SDL's accelerated renderers.
class GpuPainter final : public Painter {
public:
    using RendererPointer = SdlPointer<SDL_Renderer, SDL_DestroyRenderer>;

    /// Null when there is no such renderer.
    static std::unique_ptr<Painter> Open(SDL_Window& window);

    explicit GpuPainter(RendererPointer renderer) : _renderer(std::move(renderer)) {}

    Size ScreenSize() const override;
    void Present(std::span<const Stroke> strokes) override;
    void SetVerticalSync(bool enabled) override;

private:
    void Draw(const Stroke& stroke, Size screen);
    SDL_Texture* Upload(HostTexture::Level& level);

    RendererPointer _renderer;
    bool _verticalSync = false;
};
