/*
 * Walks the active widget children once, hanging each from the top edge while adding up the
 * height.
 */
#include "Engine/UI/VerticalLayout.h"

void VerticalLayout::OnLayout() {
    float depth = _paddingTop;
    float gap = 0;
    for (const auto& child : Owner().Children()) {
        if (!child->IsActive() || child->GetKind() != SceneObject::Kind::Widget) continue;
        RectTransform& row = child->GetRect();
        // The gap is zero before the first row, so spacing falls only between rows.
        depth += std::exchange(gap, _spacing);
        row.SetAnchors({row.AnchorMin().x, 1}, {row.AnchorMax().x, 1});
        const Vec2 size = row.SizeDelta();
        // Places the pivot, not the top: a row 100 high with pivot 0.5 at depth 20 sits at -70.
        row.SetAnchoredPosition({size.x * (row.Pivot().x - 0.5f), -depth - size.y * (1 - row.Pivot().y)});
        depth += size.y;
    }
    GetRect().SetSizeDelta({GetRect().SizeDelta().x, depth + _paddingBottom});
}
