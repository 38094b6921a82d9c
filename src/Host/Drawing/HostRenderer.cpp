/*
 * Turns the engine's quads into strokes and hands them to the painter, or to a compositor of its
 * own for a capture. Both routes go through Plan, which drops what cannot be seen, and both end
 * the frame in the texture store afterwards. Textures are created with that same store, which also
 * collects the failures that TakeFailure reports.
 */
#include "Host/Drawing/HostRenderer.h"

#include <ranges>

#include "Engine/Core/Errors.h"
#include "Host/Drawing/Compositor.h"

namespace {

bool HidesAll(const Stroke& stroke, const PixelBox& target) {
    const auto& [texture, placement] = stroke;
    // The visible part must equal the target exactly, and neither the tint, a slanted edge nor the
    // texture may let anything through.
    return placement.visible == target && placement.tint.a == 1 && !placement.shape.IsSlanted() &&
           (!texture || texture->IsOpaque(placement.shape));
}

}  // namespace

std::unique_ptr<Texture> HostRenderer::OpenPicture(const std::filesystem::path& path) {
    return std::make_unique<HostTexture>(_textures, path);
}

std::unique_ptr<Texture> HostRenderer::CreateTexture(const Pixels& pixels) {
    return std::make_unique<HostTexture>(_textures, Bitmap(pixels));
}

TypesetText HostRenderer::Typeset(const TextBlock& block) {
    if (!_typesetter) _typesetter.emplace(_fontFolder);
    auto [bitmap, fits, hasAllGlyphs, fontSize] = SetNoting(block);
    return {std::make_unique<HostTexture>(_textures, std::move(bitmap)), fits, hasAllGlyphs, fontSize};
}

void HostRenderer::SetFontFolder(const std::filesystem::path& folder) {
    // The typesetter is bound to the folder it was made with, so a new folder discards it and the
    // next Typeset makes another.
    if (folder != _fontFolder) _typesetter.reset();
    _fontFolder = folder;
}

Typesetter::Result HostRenderer::SetNoting(const TextBlock& block) {
    try {
        return _typesetter->Set(block);
    } catch (const IoError& error) {
        _textures.NoteFailure(error.what());
        throw;
    }
}

void HostRenderer::Present(std::span<const Quad> quads) {
    const Size screen = ScreenSize();
    _painter.Present(Plan(quads, screen));
    // This comes after the drawing because the strokes use levels and stamps that are sure to stay
    // in place only until the frame ends.
    _textures.EndFrame(screen);
}

Pixels HostRenderer::Capture(std::span<const Quad> quads, Size size) {
    if (size.x <= 0 || size.y <= 0) throw ArgumentError("A capture needs a width and a height.");
    Bitmap image(size);
    Compositor().Draw(Plan(quads, size), image.View());
    _textures.EndFrame(ScreenSize());
    return image.Flatten();
}

std::span<const Stroke> HostRenderer::Plan(std::span<const Quad> quads, Size target) {
    const PixelBox all{{0, 0}, target};
    // The search below relies on this backdrop passing HidesAll, so that it finds a stroke even
    // when there are no quads.
    _strokes.assign({{nullptr, {Shape::Filling(target), all, all, kBlack}}});
    for (const Quad& quad : quads) {
        if (const auto placement = Placement::Of(quad, target)) {
            _strokes.push_back({static_cast<const HostTexture*>(quad.texture), *placement});
        }
    }
    const auto base = std::ranges::find_if(_strokes | std::views::reverse,
                                           [&](const Stroke& stroke) { return HidesAll(stroke, all); });
    // The base of a reverse iterator lies one past its element, hence the step back. With
    // backdrop, A, a covering B and C, the result is B and C. It points into _strokes and holds
    // until the next Plan.
    return {std::prev(base.base()), _strokes.end()};
}
