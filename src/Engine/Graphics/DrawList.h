#pragma once

#include <vector>

#include "Engine/Ports/Renderer.h"

/// How and where something is painted. The target's pixels are counted from its lower left.
struct Brush {
    Mat4 matrix{1};  ///< From local units to the target's pixels.
    Color tint;
    Rect clip;
    Blend blend = Blend::Alpha;
    Rect unmaskedClip;  ///< The clip as it was before the nearest mask narrowed it; empty under no mask.

    Brush Tinted(const Color& color) const { return {matrix, tint * color, clip, blend, unmaskedClip}; }
    /// Whether any of the local rectangle would be seen.
    bool Shows(const Rect& rect) const;
};

/// Collects the quads of one frame, leaving out those that would not be seen.
class DrawList {
public:
    void Begin(Size target);

    /// A part of the texture, in shares from its lower left, into a local rectangle. A null texture fills it.
    void Add(const Brush& brush, const Rect& rect, const Texture* texture, const Rect& part = {0, 0, 1, 1});
    /// The same, with the texture repeating where the part reaches beyond it.
    void AddTiled(const Brush& brush, const Rect& rect, const Texture& texture, const Rect& part);

    Size Target() const { return _target; }
    /// A brush that covers the whole target.
    Brush FullBrush(const Mat4& matrix) const { return {matrix, kWhite, Rect::Between({}, _target)}; }
    const std::vector<Quad>& Quads() const { return _quads; }

private:
    Size _target;
    std::vector<Quad> _quads;
};
