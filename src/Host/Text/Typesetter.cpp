/*
 * Lays a text block out at one font size after another until it finds the largest that fits, then
 * draws that layout into a bitmap of its own size. Each layout splits the text at line breaks and
 * wraps the paragraphs by words. Laying out changes the size of the shared font, so measuring and
 * drawing depend on the last size set.
 */
#include "Host/Text/Typesetter.h"

#include <algorithm>

namespace {

constexpr int kLargestFontSize = 2000;

struct Line {
    // A view into the block's text, which must outlive the layout.
    std::string_view text;
    int width;
};

struct Layout {
    int fontSize;
    std::vector<Line> lines;
    Size size;

    bool Fits(Size box) const { return size.x <= box.x && size.y <= box.y; }
};

/// As many of the paragraph's words as fit the width, and at least one.
Line FirstLine(FontFamily& font, std::string_view paragraph, int width) {
    const auto upTo = [&](std::size_t end) {
        return Line{paragraph.substr(0, end), font.Width(paragraph.substr(0, end))};
    };
    // Spaces before a word count towards it. After the last word the search gives npos, and the
    // line takes the whole paragraph.
    const auto nextWordEnd = [&](std::size_t from) {
        return paragraph.find(' ', paragraph.find_first_not_of(' ', from));
    };
    Line line = upTo(nextWordEnd(0));
    while (line.text.size() < paragraph.size()) {
        // Measures the whole line again, since shaping can make it differ from the sum of its
        // words.
        const Line longer = upTo(nextWordEnd(line.text.size()));
        if (longer.width > width) break;
        line = longer;
    }
    return line;
}

void AddParagraph(FontFamily& font, std::string_view paragraph, const TextBlock& block, std::vector<Line>& lines) {
    const Line whole{paragraph, font.Width(paragraph)};
    // An empty paragraph becomes one empty line here, which keeps blank lines in the text.
    if (block.wrap == TextWrap::None || whole.width <= block.box.x) return lines.push_back(whole);
    while (!paragraph.empty()) {
        lines.push_back(FirstLine(font, paragraph, block.box.x));
        // Drops the spaces at the break. If only spaces are left, the minimum turns npos into the
        // full size and ends the loop.
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', lines.back().text.size()), paragraph.size()));
    }
}

Layout LayOut(FontFamily& font, const TextBlock& block, int fontSize) {
    font.SetSize(fontSize);
    Layout layout{fontSize};
    const std::string_view text = block.text;
    // Runs at least once, so even an empty text has a line for the maximum below.
    for (std::size_t begin = 0, end = 0; end != std::string_view::npos; begin = end + 1) {
        end = text.find('\n', begin);
        AddParagraph(font, text.substr(begin, end - begin), block, layout.lines);
    }
    layout.size = {std::ranges::max(layout.lines, {}, &Line::width).width,
                   font.LineHeight() * std::ssize(layout.lines)};
    return layout;
}

/// The layout at the largest size that fits, or else at the smallest.
Layout Fit(FontFamily& font, const TextBlock& block) {
    int tooLarge = std::clamp(block.fontSize, 1, kLargestFontSize);
    Layout best = LayOut(font, block, tooLarge);
    if (best.Fits(block.box) || block.minFontSize >= tooLarge) return best;
    best = LayOut(font, block, std::max(block.minFontSize, 1));
    // The best size fits and tooLarge does not, until they are neighbours. Between 10 and 40, with
    // 23 the largest that fits, it tries 25, 17, 21, 23 and 24. If the smallest size does not fit,
    // it is returned as it is.
    while (best.Fits(block.box) && best.fontSize + 1 < tooLarge) {
        Layout middle = LayOut(font, block, (best.fontSize + tooLarge) / 2);
        if (middle.Fits(block.box)) {
            best = std::move(middle);
        } else {
            tooLarge = middle.fontSize;
        }
    }
    return best;
}

int Indent(TextAlign align, int room) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? room / 2 : room;
}

}  // namespace

Typesetter::Result Typesetter::Set(const TextBlock& block) {
    FontFamily& font = block.weight == FontWeight::Bold ? _bold : _regular;
    const Layout layout = Fit(font, block);
    // The search may have ended on a size other than the best.
    font.SetSize(layout.fontSize);
    Result result{Bitmap(glm::max(layout.size, 1)), layout.Fits(block.box), true, layout.fontSize};
    int top = 0;
    for (const Line& line : layout.lines) {
        // Lines are aligned within the widest line, not within the box.
        font.Draw(line.text, {Indent(block.align, layout.size.x - line.width), top}, result.bitmap.View());
        result.hasAllGlyphs = result.hasAllGlyphs && font.HasAllGlyphs(line.text);
        top += font.LineHeight();
    }
    return result;
}
