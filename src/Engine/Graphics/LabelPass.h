#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphics/DrawList.h"

struct LabelStyle {
    int fontSize = 16;  ///< In pixels.
    Color color;
};

/// Texts that lie over everything else and belong to no canvas. They are stated anew for each picture.
class LabelPass : public Ambient<LabelPass> {
public:
    /// Raised once for each picture.
    Event<> Drawing;

    /// One line from the top left of a rectangle, which is in pixels from the screen's top left and does not clip it.
    /// It is painted only while Drawing is being raised.
    void Label(const Rect& rect, std::string text, const LabelStyle& style);

    void Paint(DrawList& drawList);

private:
    struct SetLabel {
        TextBlock block;
        TypesetText typeset;
    };

    const Texture* Typeset(TextBlock block);

    DrawList* _drawList = nullptr;
    std::vector<SetLabel> _labels;  ///< Those of the last picture, so that an unchanged text is not set again.
    std::size_t _count = 0;
};
