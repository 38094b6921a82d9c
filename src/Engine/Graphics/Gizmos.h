#pragma once

#include "Engine/Core/Ambient.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Space.h"
#include "Engine/Graphics/DrawList.h"

class Camera;

/// Shapes that mark things in the world for designers. They are painted only while Drawing is being raised, which
/// happens once for each picture in design mode.
class Gizmos : public Ambient<Gizmos> {
public:
    Event<> Drawing;

    /// Each picture starts with white, and with shapes in the world's own space.
    Color color;
    Mat4 matrix{1};

    void OutlineSphere(Vec3 center, float radius) const;
    void OutlineBox(const Box& box) const;
    void FillBox(const Box& box) const;

    void Paint(DrawList& drawList, const Camera& camera);

private:
    void Line(Vec3 from, Vec3 to) const;

    DrawList* _drawList = nullptr;
    const Camera* _camera = nullptr;
};
