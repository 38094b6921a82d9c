#pragma once

#include "Engine/UI/RawImage.h"
#include "Engine/UI/Text.h"

/// The views of a native advertisement that has no placeholder and no main picture.
class GunItemNativeAds : public Component {
public:
    Handle<RawImage> bigIcon;
    Handle<RawImage> smallIconChoice;
    Handle<Text> headline;
    Handle<Text> advertiser;
    Handle<Text> cta;
    bool isShowing = false;

    void SetActive(bool isActive) {
        Owner().SetActive(isActive);
        isShowing = isActive;
    }

    BOOST_DESCRIBE_CLASS(GunItemNativeAds, (Component),
                         (bigIcon, smallIconChoice, headline, advertiser, cta, isShowing), (), ())
};
