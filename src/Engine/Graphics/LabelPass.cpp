/*
 * Paint raises Drawing, and each Label call made meanwhile becomes one textured quad. Typeset
 * textures are kept by the order of the calls, so the nth text of a picture is compared with the
 * nth of the last.
 */
#include "Engine/Graphics/LabelPass.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Runtime/App.h"

void LabelPass::Label(const Rect& rect, std::string text, const LabelStyle& style) {
    if (!_drawList || text.empty()) return;
    const int fontSize = std::max(style.fontSize, 1);
    const Size target = _drawList->Target();
    const Texture* texture =
        Typeset({std::move(text), target, fontSize, fontSize, FontWeight::Regular, TextAlign::Left, TextWrap::None});
    if (!texture) return;
    const Vec2 size = texture->GetSize();
    // The rectangle's lower edge is wanted: 600 pixels of target, y = 10 and a text 20 high give
    // 570.
    _drawList->Add(_drawList->FullBrush(Mat4(1)).Tinted(style.color),
                   {rect.x, static_cast<float>(target.y) - rect.y - size.y, size.x, size.y}, texture);
}

void LabelPass::Paint(DrawList& drawList) {
    _drawList = &drawList;
    _count = 0;
    Log::Contain(Log::Where("LabelPass.Drawing"), [this] { Drawing.Raise(); });
    // Lets go of the labels that this picture no longer stated.
    _labels.resize(_count);
    _drawList = nullptr;
}

const Texture* LabelPass::Typeset(TextBlock block) {
    if (_count == _labels.size()) _labels.emplace_back();
    SetLabel& label = _labels[_count++];
    if (label.block != block) label = {block, App::GetPorts().renderer.Typeset(block)};
    return label.typeset.texture.get();
}
