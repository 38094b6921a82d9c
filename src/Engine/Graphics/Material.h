#pragma once

#include "Engine/Core/Math.h"

/// How a picture is laid on what draws it.
struct Material {
    /// Shifts the picture, which repeats, by shares of its size.
    Vec2 mainTextureOffset;
};
