#pragma once

#include <memory>
#include <optional>

#include "Engine/UI/RawImage.h"
#include "Engine/UI/Text.h"
#include "Sdk/AdServerSdk.h"

/// What differs between the loaders that bind an advertisement into a slot.
struct NativeBinding {
    enum class MainImage {
        Unused,
        Required,  ///< The slot's picture is registered even if the advertisement has none.
        Optional,  ///< Only if both the advertisement and the slot have one.
    };

    MainImage mainImage = MainImage::Unused;
    std::optional<Handler<const AdValue&>> paid;
    Action afterHeadline;
};

/// The views of one native-advertisement slot, with a placeholder that shows until an advertisement is bound.
class ItemNativeAds : public Component {
public:
    Handle<RawImage> bigIcon;
    Handle<RawImage> smallIconChoice;
    Handle<Text> headline;
    Handle<Text> advertiser;
    Handle<Text> cta;
    bool isShowing = false;
    Handle<SceneObject> load;  ///< The placeholder.
    bool hasAd = false;
    OptionalHandle<RawImage> bigImage;

    /// Showing also takes the placeholder away for good.
    void SetActive(bool isActive);
    /// Shows the slot if it has an advertisement.
    void CheckActive();

    /// Whether the placeholder is still up.
    bool IsVacant() const { return load->IsActive(); }
    /// Puts the advertisement into the views, shows the slot and keeps the advertisement for the slot's life.
    void Bind(std::shared_ptr<NativeAd> ad, const NativeBinding& binding);

private:
    void Fill(const NativeAd::Assets& assets);
    void BindMainImage(NativeAd& ad, const NativeAd::Assets& assets, NativeBinding::MainImage use);
    void Register(NativeAd& ad, const NativeBinding& binding);

    std::shared_ptr<NativeAd> _ad;

    BOOST_DESCRIBE_CLASS(ItemNativeAds, (Component),
                         (bigIcon, smallIconChoice, headline, advertiser, cta, isShowing, load, hasAd, bigImage), (),
                         ())
};
