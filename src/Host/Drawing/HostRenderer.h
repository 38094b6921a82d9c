#pragma once

#include <optional>
#include <vector>

#include "Host/Drawing/Painter.h"
#include "Host/Drawing/TextureStore.h"
#include "Host/Text/Typesetter.h"

/// The renderer of both hosts, which differ only in their painter.
class HostRenderer final : public Renderer {
public:
    explicit HostRenderer(Painter& painter) : _painter(painter) {}

    Size ScreenSize() const override { return _painter.ScreenSize(); }
    std::unique_ptr<Texture> OpenPicture(const std::filesystem::path& path) override;
    std::unique_ptr<Texture> CreateTexture(const Pixels& pixels) override;
    TypesetText Typeset(const TextBlock& block) override;
    void Present(std::span<const Quad> quads) override;
    Pixels Capture(std::span<const Quad> quads, Size size) override;

private:
    /// The quads that can be seen, starting with one that covers the whole target.
    std::span<const Stroke> Plan(std::span<const Quad> quads, Size target);

    Painter& _painter;
    TextureStore _textures;
    std::optional<Typesetter> _typesetter;
    std::vector<Stroke> _strokes;
};
