#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"

/// Drifts the picture of its object's image or raw image, by shares of the picture each second.
class Scroller : public Component {
public:
    void CheckNeeds() const override;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool _isRawImage = false;
    OptionalHandle<Image> _img;
    Material _imgMaterial;
    OptionalHandle<RawImage> _rawImg;
    float _x = 0;
    float _y = 0;

    BOOST_DESCRIBE_CLASS(Scroller, (Component), (), (), (_isRawImage, _img, _rawImg, _x, _y))
};
