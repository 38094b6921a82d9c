#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Framework/Scripts/Extensions/ColorExtension.h"

namespace Framework::SpriteRendererExtension {

inline void SetAlpha(SpriteRenderer& sr, float alpha) {
    sr.SetColor(ColorExtension::WithAlpha(sr.GetColor(), alpha));
}

}  // namespace Framework::SpriteRendererExtension
