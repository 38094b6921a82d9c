#pragma once

#include <optional>
#include <vector>

#include "Host/AssetFolders.h"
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
    void SetFontFolder(const std::filesystem::path& folder) override;
    void Present(std::span<const Quad> quads) override;
    Pixels Capture(std::span<const Quad> quads, Size size) override;
    std::optional<std::string> TakeFailure() override { return _textures.TakeFailure(); }

private:
    /// Notes a font that cannot be opened, and throws on.
    Typesetter::Result SetNoting(const TextBlock& block);
    /// The quads that can be seen, starting with one that covers the whole target.
    std::span<const Stroke> Plan(std::span<const Quad> quads, Size target);

    Painter& _painter;
    TextureStore _textures;
    std::filesystem::path _fontFolder = BakedAssetFolder() / "fonts";
    std::optional<Typesetter> _typesetter;
    std::vector<Stroke> _strokes;
};
