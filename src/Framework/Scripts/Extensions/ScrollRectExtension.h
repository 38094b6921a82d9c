#pragma once

#include "Engine/UI/ScrollView.h"

/// Brings a part of the content as near the middle of the view as the content's ends allow. A focus point is in the
/// content's units, from its lower left. Throws std::bad_cast when the content's parent is no widget.
namespace Framework::ScrollRectExtension {

/// An axis that does not scroll, or along which the content fits, keeps its position.
inline Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, Vec2 focusPoint) {
    const RectTransform& content = *scrollView.Content();
    const Handle<SceneObject> parent = content.Owner().Parent();
    const Vec2 view = dynamic_cast<RectTransform&>(parent->GetTransform()).LocalRect().Extent();
    const Vec2 scale = content.LocalScale();
    const Vec2 slack = content.LocalRect().Extent() * scale - view;
    const glm::bvec2 moves(scrollView.ScrollsHorizontally() && slack.x > 0,
                           scrollView.ScrollsVertically() && slack.y > 0);
    return glm::mix(scrollView.NormalizedPosition(), glm::clamp((focusPoint * scale - view / 2.f) / slack, 0.f, 1.f),
                    moves);
}

inline Vec2 CalculateFocusedScrollPosition(const ScrollView& scrollView, const RectTransform& item) {
    const RectTransform& content = *scrollView.Content();
    const Vec2 center = content.ToLocal(item.ToWorld(Vec3(item.LocalRect().Center(), 0)));
    return CalculateFocusedScrollPosition(scrollView, center - content.LocalRect().Min());
}

inline void FocusAtPoint(ScrollView& scrollView, Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

inline void FocusOnItem(ScrollView& scrollView, const RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

}  // namespace Framework::ScrollRectExtension
