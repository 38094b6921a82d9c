#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Space.h"
#include "Engine/Scene/Transform.h"

/// Marks in the world for designers.
namespace Framework::GizmosDrawer {

/// Stands for white wherever it is the default.
inline constexpr Color kNoColor{0, 0, 0, 0};

// Debug lines, which last one frame unless they are given a duration.

/// Only the shaft is drawn.
void DrawArrow(Vec3 origin, Vec3 direction, float arrowLength = 1, float arrowHeadLength = 0.2f,
               Color color = kNoColor);
void DrawCross(Vec3 spot, float crossSize = 1, Color color = kNoColor);
/// The face of the box that is on its +z side.
void DrawRectangle(Vec3 position, Vec3 size, Color color = kNoColor);
/// The same face, in exactly the colour given.
void DrawCube(Vec3 position, Color color, Vec3 size);
/// An octahedron with its three diagonals.
void DrawPoint(Vec3 position, float size = 1, Color color = kNoColor);
void DrawRay(const Ray& ray, float length = 1, Color color = kNoColor, float duration = 0, bool depthTest = true);

// Gizmos, which show only while the engine is drawing those.

void DrawGizmoPoint(Vec3 position, float size, Color color);
void DrawGizmoCube(const Transform& transform, Vec3 offset, Vec3 cubeSize, bool wireOnly);

// These are for editing tools, and draw nothing in the running game.

inline void DrawRectangle(const Rect& /*rectangle*/, Color /*color*/) {}
inline void DrawHandlesBounds(const Box& /*bounds*/, Color /*color*/) {}
inline void DrawSolidRectangle(Vec3 /*position*/, Vec3 /*size*/, Color /*borderColor*/, Color /*solidColor*/) {}

}  // namespace Framework::GizmosDrawer
