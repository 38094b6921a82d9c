#pragma once

#include "Engine/Core/Math.h"

namespace Framework::RectExtension {

/// Touching at an edge or a corner counts.
inline bool Intersects(const Rect& thisRectangle, const Rect& otherRectangle) {
    return !glm::any(glm::greaterThan(thisRectangle.Min(), otherRectangle.Max())) &&
           !glm::any(glm::lessThan(thisRectangle.Max(), otherRectangle.Min()));
}

}  // namespace Framework::RectExtension
