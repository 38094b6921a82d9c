#pragma once

#include "Engine/Assets/Sprite.h"
#include "Engine/Graphics/Material.h"
#include "Engine/UI/Widget.h"

/// How a picture meets a rectangle of another shape: distorted, whole with margins, or cropped.
BOOST_DEFINE_ENUM_CLASS(ImageFit, Stretch, Contain, Cover)
/// The side that a partly filled image is shown from.
BOOST_DEFINE_ENUM_CLASS(FillOrigin, Left, Bottom)

/// Shows a sprite in its rectangle, or without one fills the rectangle with its colour.
class Image : public Widget {
public:
    Handle<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Handle<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }
    /// The material that decides on which side of a mask it is drawn.
    virtual Material MaterialForRendering() const { return _material; }

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { _fillAmount = glm::clamp(amount, 0.f, 1.f); }
    /// Makes the rectangle as large as the sprite.
    void SetNativeSize();

    void Paint(DrawList& drawList, const Brush& brush, const Rect& rect) const override;

private:
    void PaintAroundMask(DrawList& drawList, Brush brush, const Rect& rect) const;
    void PaintClipped(DrawList& drawList, const Brush& brush, const Rect& rect) const;
    Rect Fitted(const Rect& rect) const;
    void PaintSliced(DrawList& drawList, const Brush& brush, const Rect& rect) const;

    OptionalHandle<Sprite> _sprite;
    Color _color;
    ImageFit _fit = ImageFit::Stretch;
    float _border = 0;  ///< The width of the frame that does not stretch, in the sprite's pixels.
    float _fillAmount = 1;
    FillOrigin _fillOrigin = FillOrigin::Left;
    Material _material;

    BOOST_DESCRIBE_CLASS(Image, (Widget), (SetSprite, SetColor, SetFillAmount), (),
                         (_sprite, _color, _fit, _border, _fillAmount, _fillOrigin))
};
