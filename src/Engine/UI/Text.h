#pragma once

#include <limits>
#include <string>

#include "Engine/UI/Widget.h"

/// A label, centred vertically in its rectangle. It wraps at words and shrinks to fit.
class Text : public Widget {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// The largest size, in layout units, at which the text fits its box on its own.
    float FittingSize() const;
    /// Keeps the text no larger than this, in layout units, so that labels of a group can share one size.
    void SetLargestSize(float size) { _largestSize = size; }

    /// The text as it is drawn now. It is set anew only when it, its box, its largest size or the screen has changed.
    const TypesetText& Typeset() const;

    void Paint(DrawList& drawList, const Brush& brush, const Rect& rect) const override;

private:
    struct Setting {
        TextBlock block;
        TypesetText typeset;
    };

    /// The block to set at a size, but with no text.
    TextBlock Shape(float size) const;
    const TypesetText& SetAnew(Setting& set, const TextBlock& shape) const;
    const TypesetText& OwnTypeset() const { return SetAnew(_own, Shape(_size)); }

    std::string _text;
    float _size = 48;  ///< In layout units.
    Color _color;
    FontWeight _weight = FontWeight::Bold;
    TextAlign _align = TextAlign::Center;
    TextWrap _wrap = TextWrap::Words;
    float _largestSize = std::numeric_limits<float>::infinity();

    mutable Setting _own;      ///< At the text's own size.
    mutable Setting _limited;  ///< At the largest size, when that is smaller.

    BOOST_DESCRIBE_CLASS(Text, (Widget), (SetText, SetColor), (), (_text, _size, _color, _weight, _align, _wrap))
};
