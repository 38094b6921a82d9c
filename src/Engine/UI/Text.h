#pragma once

#include <string>

#include "Engine/UI/Widget.h"

/// A label, centred vertically in its rectangle. It wraps at words and shrinks to fit.
class Text : public Widget {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// The text as it is drawn now. It is set anew only when it, its box or the screen has changed.
    const TypesetText& Typeset() const;

    void Paint(DrawList& drawList, const Brush& brush, const Rect& rect) const override;

private:
    std::string _text;
    float _size = 48;  ///< In layout units.
    Color _color;
    FontWeight _weight = FontWeight::Bold;
    TextAlign _align = TextAlign::Center;
    TextWrap _wrap = TextWrap::Words;

    mutable TextBlock _block;
    mutable TypesetText _typeset;

    BOOST_DESCRIBE_CLASS(Text, (Widget), (SetText, SetColor), (), (_text, _size, _color, _weight, _align, _wrap))
};
