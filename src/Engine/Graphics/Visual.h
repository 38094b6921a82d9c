#pragma once

#include <vector>

#include "Engine/Core/Space.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Transform.h"

/// Something that a camera draws in the world. Higher orders cover lower ones, and equal orders follow the scene tree.
class Visual : public Component {
public:
    int Order() const { return _order; }
    Box WorldBounds() const { return LocalBounds().Transformed(GetTransform().WorldMatrix()); }

    /// Its own copies; at first there is one.
    const std::vector<Material>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Material> materials) { _materials = std::move(materials); }
    /// Values that hold over those of its materials.
    const DrawProperties& Overrides() const { return _overrides; }
    void SetOverrides(DrawProperties overrides) { _overrides = std::move(overrides); }

    /// The brush is in the object's own space.
    virtual void Paint(DrawList& drawList, const Brush& brush) const = 0;

protected:
    virtual Box LocalBounds() const { return {}; }

    template <class T>
    T DrawProperty(std::string_view name, T fallback) const {
        return _overrides.Get(name, _materials.empty() ? fallback : _materials.front().properties.Get(name, fallback));
    }

    Blend _blend = Blend::Alpha;

private:
    int _order = 0;
    std::vector<Material> _materials{1};
    DrawProperties _overrides;

    BOOST_DESCRIBE_CLASS(Visual, (Component), (), (_blend), (_order))
};
