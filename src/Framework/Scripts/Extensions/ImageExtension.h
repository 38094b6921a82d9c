#pragma once

#include "Engine/UI/Image.h"
#include "Framework/Scripts/Extensions/ColorExtension.h"
#include "Framework/Scripts/Extensions/RectTransformExtension.h"

/// Sizing keeps the shape of the image's sprite, and does nothing to an image that has none.
namespace Framework::ImageExtension {

inline float AspectOf(const Sprite& sprite) {
    return sprite.PixelSize().y / sprite.PixelSize().x;
}

inline void SetSizeByWidth(Image& img, float width) {
    if (img.GetSprite()) RectTransformExtension::SetSizeByWidth(img.GetRect(), width, AspectOf(*img.GetSprite()));
}

inline void SetSizeByHeight(Image& img, float height) {
    if (img.GetSprite()) RectTransformExtension::SetSizeByHeight(img.GetRect(), height, AspectOf(*img.GetSprite()));
}

inline void SetAlpha(Image& img, float alpha) {
    img.SetColor(ColorExtension::WithAlpha(img.GetColor(), alpha));
}

}  // namespace Framework::ImageExtension
