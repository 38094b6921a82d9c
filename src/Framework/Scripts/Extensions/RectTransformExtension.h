#pragma once

#include "Engine/Scene/RectTransform.h"

/// An aspect is height over width. Each side is set as its inset from its anchor.
namespace Framework::RectTransformExtension {

inline void SetSizeByWidth(RectTransform& rectTf, float width, float aspect) {
    rectTf.SetSizeDelta({width, width * aspect});
}

inline void SetSizeByHeight(RectTransform& rectTf, float height, float aspect) {
    rectTf.SetSizeDelta({height / aspect, height});
}

inline void SetLeft(RectTransform& rt, float left) {
    rt.SetOffsets({left, rt.OffsetMin().y}, rt.OffsetMax());
}

inline void SetRight(RectTransform& rt, float right) {
    rt.SetOffsets(rt.OffsetMin(), {-right, rt.OffsetMax().y});
}

inline void SetTop(RectTransform& rt, float top) {
    rt.SetOffsets(rt.OffsetMin(), {rt.OffsetMax().x, -top});
}

inline void SetBottom(RectTransform& rt, float bottom) {
    rt.SetOffsets({rt.OffsetMin().x, bottom}, rt.OffsetMax());
}

/// The pivot stays as it is.
inline void StretchFullParent(RectTransform& rt) {
    rt.SetLocalPosition({});
    rt.SetLocalScale(Vec3(1));
    rt.SetAnchors(Vec2(0), Vec2(1));
    rt.SetOffsets({}, {});
}

}  // namespace Framework::RectTransformExtension
