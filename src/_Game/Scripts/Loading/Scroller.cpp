/*
 * Moves either a raw image's texture window or an image material's texture offset a little each
 * frame, as _isRawImage chooses.
 */
#include "_Game/Scripts/Loading/Scroller.h"

#include "Engine/Assets/References.h"
#include "Engine/Core/Time.h"

void Scroller::CheckNeeds() const {
    if (_isRawImage) {
        RequireBeside<RawImage>(Owner(), "for _rawImg");
    } else {
        RequireBeside<Image>(Owner(), "for _img");
    }
}

void Scroller::OnCreate() {
    if (_isRawImage) {
        _rawImg = Get<RawImage>();
    } else {
        _img = Get<Image>();
        _imgMaterial = _img->GetMaterial();
    }
}

void Scroller::OnFrame() {
    // Scaling by the frame time keeps the speed independent of the frame rate: an _x of 0.5 over a
    // 0.02 s frame moves 0.01.
    const Vec2 drift = Vec2(_x, _y) * Time::Delta();
    if (_isRawImage) {
        const Rect window = _rawImg->TextureRect();
        const Vec2 corner = window.x + drift.x < -1 ? Vec2(-1, 1) : window.Min() + drift;
        _rawImg->SetTextureRect({corner.x, corner.y, window.width, window.height});
    } else {
        _imgMaterial.mainTextureOffset += drift;
        _img->SetMaterial(_imgMaterial);
    }
}
