/*
 * Draws each stroke as two triangles, with a tint and perhaps a texture, through an SDL renderer.
 * Present clears the screen, draws the strokes in the order given and shows the result. Textures
 * are uploaded when first drawn and kept in their level for later frames. All blending expects
 * colours already multiplied by their alpha.
 */
#include "Host/Window/GpuPainter.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

SDL_BlendMode PremultipliedBlend() {
    // The source is added in full, as its alpha is already in it, and the target keeps the rest.
    // Half-covered white, 128 in each channel, leaves 128 on black.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Uint8 ToByte(float share) {
    return static_cast<Uint8>(std::lround(share * 255));
}

SDL_Vertex Corner(const Placement& placement, Vec2 share) {
    const auto& [shape, bounds, visible, tint] = placement;
    // The share runs from (0, 0) at the top left to (1, 1) at the bottom right. With across (100,
    // 0) and down (0, 50), the first corner lies at (-50, -25) from the centre.
    const Vec2 position = Vec2(bounds.min) + shape.center + glm::mat2(shape.across, shape.down) * (share - 0.5f);
    const Vec2 source = glm::clamp(shape.source.PointAt(share), 0.f, 1.f);
    return {{position.x, position.y},
            {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)},
            {source.x, source.y}};
}

}  // namespace

std::unique_ptr<Painter> GpuPainter::Open(SDL_Window& window) {
    // SDL reads this hint while it creates the renderer, so it has to come first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    RendererPointer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED));
    // This also tests the renderer: one that cannot blend this way is closed and turned down.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) return nullptr;
    return std::make_unique<GpuPainter>(std::move(renderer));
}

Size GpuPainter::ScreenSize() const {
    Size size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    // Never below 1 in either direction, even when the window has no area.
    return glm::max(size, 1);
}

void GpuPainter::Present(std::span<const Stroke> strokes) {
    const Size screen = ScreenSize();
    // Clears the whole screen, although the last stroke's clip is still set.
    SDL_RenderClear(_renderer.get());
    for (const Stroke& stroke : strokes) Draw(stroke, screen);
    SDL_RenderPresent(_renderer.get());
}

void GpuPainter::SetVerticalSync(bool enabled) {
    if (std::exchange(_verticalSync, enabled) != enabled) SDL_RenderSetVSync(_renderer.get(), enabled);
}

void GpuPainter::Draw(const Stroke& stroke, Size screen) {
    const auto& [texture, placement] = stroke;
    // A clip that changes with every quad would break SDL's batches.
    const PixelBox all{{0, 0}, screen};
    // If only the screen's edge cuts the quad, the whole screen serves as its clip. Such quads
    // share one clip, and only those cut further get their own.
    const PixelBox box = placement.visible == placement.bounds.Intersection(all) ? all : placement.visible;
    const SDL_Rect clip{box.min.x, box.min.y, box.Extent().x, box.Extent().y};
    SDL_RenderSetClipRect(_renderer.get(), &clip);

    const std::array corners{Corner(placement, {0, 0}), Corner(placement, {1, 0}), Corner(placement, {1, 1}),
                             Corner(placement, {0, 1})};
    // Both triangles share the diagonal from the top left to the bottom right.
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer.get(), texture ? Upload(texture->LevelFor(placement.shape)) : nullptr, corners.data(),
                       corners.size(), kTriangles.data(), kTriangles.size());
}

SDL_Texture* GpuPainter::Upload(HostTexture::Level& level) {
    // Uploaded once only, so later changes to the bitmap would not show.
    if (!level.uploaded) {
        const Size size = level.bitmap.GetSize();
        level.uploaded.reset(
            SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
        SDL_UpdateTexture(level.uploaded.get(), nullptr, level.bitmap.At(0, 0), level.bitmap.Pitch());
        SDL_SetTextureBlendMode(level.uploaded.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(level.uploaded.get(), SDL_ScaleModeLinear);
    }
    return level.uploaded.get();
}
