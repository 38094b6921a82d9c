/*
 * Typesets a label into a texture and draws it. Two results are cached: one at the label's own
 * size, which FittingSize reports, and one at the limit set from outside. Typeset picks between
 * them, and SetAnew redoes either only when its text or shape has changed.
 */
#include "Engine/UI/Text.h"

#include <cmath>
#include <tuple>

#include "Engine/Runtime/App.h"
#include "Engine/UI/Canvas.h"

namespace {

constexpr float kSmallestShare = 0.55f;
constexpr float kLargestFont = 512;
constexpr float kLargestBox = 8192;

int ToPixels(float units, float most) {
    // The limits are applied before the cast, since an infinite size cannot be converted to int.
    // The default infinite largest size so becomes the 512 cap, which the own size cannot exceed
    // either.
    return static_cast<int>(std::fmin(std::fmax(std::round(units * Canvas::ScaleFactor()), 1.f), most));
}

// Leaves out the text, which SetAnew compares by itself.
bool SameShape(const TextBlock& one, const TextBlock& other) {
    return std::tie(one.box, one.fontSize, one.minFontSize, one.weight, one.align, one.wrap) ==
           std::tie(other.box, other.fontSize, other.minFontSize, other.weight, other.align, other.wrap);
}

}  // namespace

float Text::FittingSize() const {
    return static_cast<float>(OwnTypeset().fontSize) / Canvas::ScaleFactor();
}

// The reference points into a cache and its contents change when a later call sets the text anew.
const TypesetText& Text::Typeset() const {
    const TypesetText& own = OwnTypeset();
    if (own.fontSize <= ToPixels(_largestSize, kLargestFont)) return own;
    return SetAnew(_limited, Shape(_largestSize));
}

TextBlock Text::Shape(float size) const {
    const Rect rect = GetRect().LocalRect();
    const Size box(ToPixels(rect.width, kLargestBox), ToPixels(rect.height, kLargestBox));
    // The floor comes from the label's own size even when a smaller limit is being set: 48 units
    // give 26.4.
    const int smallest = ToPixels(_size * kSmallestShare, kLargestFont);
    return {{}, box, ToPixels(size, kLargestFont), smallest, _weight, _align, _wrap};
}

// The text is compared in place: this runs at every paint, and a copy of a long text would allocate each time.
const TypesetText& Text::SetAnew(Setting& set, const TextBlock& shape) const {
    if (set.block.text != _text || !SameShape(set.block, shape)) {
        set.block = shape;
        set.block.text = _text;
        // Empty text skips the renderer and has no texture. It reports the size asked for, so an
        // empty label does not shrink its group.
        set.typeset =
            _text.empty() ? TypesetText{.fontSize = shape.fontSize} : App::GetPorts().renderer.Typeset(set.block);
    }
    return set.typeset;
}

void Text::Paint(DrawList& drawList, const Brush& brush, const Rect& rect) const {
    const Brush own = brush.Tinted(_color);
    // The clip is tested first, so a label out of view is not typeset.
    const Texture* texture = own.Shows(rect) ? Typeset().texture.get() : nullptr;
    if (!texture) return;
    const Vec2 size = Vec2(texture->GetSize()) / Canvas::ScaleFactor();
    const Vec2 alignment(_align == TextAlign::Left ? 0 : _align == TextAlign::Right ? 1 : 0.5f, 0.5f);
    // The same share of the text and of the rectangle are laid together: 40 wide in 100 starts at
    // 0, 30 or 60 for left, centre or right.
    const Vec2 corner = rect.PointAt(alignment) - size * alignment;
    drawList.Add(own, Rect::Between(corner, corner + size), texture);
}
