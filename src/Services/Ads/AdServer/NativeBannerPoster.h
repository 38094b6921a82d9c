#pragma once

#include "Services/Ads/AdServer/ItemNativeAds.h"

/// Repeats a slot's icon and headline at a large size, so that the room an expanded banner takes reads as its own.
class NativeBannerPoster : public Component {
private:
    // The slot is switched on only once it has an advertisement.
    void OnEnable() override {
        _icon->SetTexture(_slot->bigIcon->GetTexture());
        _headline->SetText(_slot->headline->GetText());
    }

    Handle<ItemNativeAds> _slot;
    Handle<RawImage> _icon;
    Handle<Text> _headline;

    BOOST_DESCRIBE_CLASS(NativeBannerPoster, (Component), (), (), (_slot, _icon, _headline))
};
