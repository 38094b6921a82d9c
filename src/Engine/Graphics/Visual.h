#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Component.h"

/// Something that a camera draws in the world. Higher orders cover lower ones, and equal orders follow the scene tree.
class Visual : public Component {
public:
    int Order() const { return _order; }

    /// The brush is in the object's own space.
    virtual void Paint(DrawList& drawList, const Brush& brush) const = 0;

protected:
    Blend _blend = Blend::Alpha;

private:
    int _order = 0;

    BOOST_DESCRIBE_CLASS(Visual, (Component), (), (_blend), (_order))
};
