#pragma once

#include "Engine/UI/Image.h"

namespace Framework {

/// An image that is drawn everywhere but within the Mask above it.
class CutOutMaskUI : public Image {
public:
    Material MaterialForRendering() const override {
        Material material = Image::MaterialForRendering();
        material.properties.Set(DrawProperties::kMaskTest, DrawProperties::kOutsideMask);
        return material;
    }

private:
    BOOST_DESCRIBE_CLASS(CutOutMaskUI, (Image), (), (), ())
};

}  // namespace Framework
