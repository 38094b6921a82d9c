#pragma once

#include <numeric>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Graphics/Visual.h"

struct Mesh : Asset {
    std::vector<Vec3> vertices;
};
BOOST_DESCRIBE_STRUCT(Mesh, (Asset), (vertices))

/// Gives an object a solid shape, which has bounds and materials. Only flat pictures are drawn, so it is not.
class MeshVisual : public Visual {
public:
    void SetMesh(Handle<Mesh> mesh) { _mesh = std::move(mesh); }

    void Paint(DrawList&, const Brush&) const override {}

private:
    Box LocalBounds() const override {
        if (!_mesh || _mesh->vertices.empty()) return {};
        const std::vector<Vec3>& points = _mesh->vertices;
        return std::accumulate(points.begin(), points.end(), Box{points[0], points[0]}, std::mem_fn(&Box::Including));
    }

    OptionalHandle<Mesh> _mesh;

    BOOST_DESCRIBE_CLASS(MeshVisual, (Visual), (SetMesh), (), (_mesh))
};
