#include "Engine/UI/Text.h"

#include <cmath>

#include "Engine/Runtime/App.h"
#include "Engine/UI/Canvas.h"

namespace {

constexpr float kSmallestShare = 0.55f;
constexpr float kLargestFont = 512;
constexpr float kLargestBox = 8192;

int ToPixels(float units, float most) {
    return static_cast<int>(std::fmin(std::fmax(std::round(units * Canvas::ScaleFactor()), 1.f), most));
}

}  // namespace

float Text::FittingSize() const {
    return static_cast<float>(OwnTypeset().fontSize) / Canvas::ScaleFactor();
}

const TypesetText& Text::Typeset() const {
    const TypesetText& own = OwnTypeset();
    if (own.fontSize <= ToPixels(_largestSize, kLargestFont)) return own;
    return SetAnew(_limited, Block(_largestSize));
}

TextBlock Text::Block(float size) const {
    const Rect rect = GetRect().LocalRect();
    const Size box(ToPixels(rect.width, kLargestBox), ToPixels(rect.height, kLargestBox));
    const int smallest = ToPixels(_size * kSmallestShare, kLargestFont);
    return {_text, box, ToPixels(size, kLargestFont), smallest, _weight, _align, _wrap};
}

const TypesetText& Text::SetAnew(Setting& set, const TextBlock& block) const {
    if (set.block != block) {
        set.block = block;
        set.typeset = _text.empty() ? TypesetText{.fontSize = block.fontSize} : App::GetPorts().renderer.Typeset(block);
    }
    return set.typeset;
}

void Text::Paint(DrawList& drawList, const Brush& brush, const Rect& rect) const {
    const Brush own = brush.Tinted(_color);
    const Texture* texture = own.Shows(rect) ? Typeset().texture.get() : nullptr;
    if (!texture) return;
    const Vec2 size = Vec2(texture->GetSize()) / Canvas::ScaleFactor();
    const Vec2 alignment(_align == TextAlign::Left ? 0 : _align == TextAlign::Right ? 1 : 0.5f, 0.5f);
    const Vec2 corner = rect.PointAt(alignment) - size * alignment;
    drawList.Add(own, Rect::Between(corner, corner + size), texture);
}
