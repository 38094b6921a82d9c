#pragma once

#include "Engine/Graphics/Material.h"

namespace Framework::StandardShaderUtils {

enum class BlendMode { Opaque, Cutout, Fade, Transparent };

/// Sets the properties, keywords and render queue that make up a mode; an unknown mode changes nothing. An
/// `overrideZWrite` other than -1 takes the place of the mode's own "_ZWrite".
void ChangeRenderMode(Material& standardShaderMaterial, BlendMode blendMode, int overrideZWrite = -1);

}  // namespace Framework::StandardShaderUtils
