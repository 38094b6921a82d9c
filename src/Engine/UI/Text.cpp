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

const TypesetText& Text::Typeset() const {
    const Rect rect = GetRect().LocalRect();
    const Size box(ToPixels(rect.width, kLargestBox), ToPixels(rect.height, kLargestBox));
    const int fontSize = ToPixels(_size, kLargestFont);
    if (_block.text != _text || _block.box != box || _block.fontSize != fontSize) {
        _block = {_text, box, fontSize, ToPixels(_size * kSmallestShare, kLargestFont), _weight, _align, _wrap};
        _typeset = _text.empty() ? TypesetText() : App::GetPorts().renderer.Typeset(_block);
    }
    return _typeset;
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
