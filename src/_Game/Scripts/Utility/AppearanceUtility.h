#pragma once

#include "Engine/Graphics/MeshVisual.h"

/// Changes to how one renderer looks. Overrides of other properties stay.
namespace FrameWorkUtility {

/// Throws IndexError when the renderer has no material at that index.
void ChangeMaterial(Visual& rend, const Material& mat, int index = 0);
void ChangeMesh(MeshVisual& rend, Handle<Mesh> mesh);

void ChangeTextureProp(Visual& renderer, Handle<Sprite> tex);
void ChangeColorProp(Visual& renderer, Color color);
void SetColor(Visual& renderer, Color color);

/// Fades with a smooth step. OnCompleted runs a frame after `color2` is reached.
void LerpColor(Component& self, Visual& renderer, Color color1, Color color2, float duration = 0,
               Action OnCompleted = {});
Routine I_SetColor(Handle<Visual> renderer, Color color1, Color color2, float duration, Action OnCompleted);

}  // namespace FrameWorkUtility
