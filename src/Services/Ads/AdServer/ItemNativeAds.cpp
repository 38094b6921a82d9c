/*
 * Puts one native advertisement into a slot's views and registers each view's object with the SDK.
 * Bind is the path in: it fills the views, registers them, stores the advertisement and only then
 * shows the slot. Showing switches off the placeholder, and with it IsVacant, which the loaders
 * test before they bind.
 */
#include "Services/Ads/AdServer/ItemNativeAds.h"

void ItemNativeAds::SetActive(bool isActive) {
    Owner().SetActive(isActive);
    isShowing = isActive;
    if (!isActive) return;
    hasAd = true;
    load->SetActive(false);
}

void ItemNativeAds::CheckActive() {
    if (!hasAd) return;
    // Brings back an advertisement that was bound earlier. It leaves isShowing as it was, unlike
    // SetActive.
    Owner().SetActive(true);
    load->SetActive(false);
}

void ItemNativeAds::Bind(std::shared_ptr<NativeAd> ad, const NativeBinding& binding) {
    const NativeAd::Assets assets = ad->GetAssets();
    Fill(assets);
    BindMainImage(*ad, assets, binding.mainImage);
    Register(*ad, binding);
    // The move comes last because the calls above still use `ad`. Holding it in _ad keeps the
    // registered advertisement alive as long as the slot.
    _ad = std::move(ad);
    SetActive(true);
}

void ItemNativeAds::Fill(const NativeAd::Assets& assets) {
    bigIcon->SetTexture(assets.icon);
    smallIconChoice->SetTexture(assets.adChoicesLogo);
    headline->SetText(assets.headline);
    advertiser->SetText(assets.advertiser);
    cta->SetText(assets.callToAction);
}

void ItemNativeAds::BindMainImage(NativeAd& ad, const NativeAd::Assets& assets, NativeBinding::MainImage use) {
    using enum NativeBinding::MainImage;
    // Past this line bigImage must exist: Optional has just checked it, and Required relies on the
    // caller to have done so.
    if (use == Unused || (use == Optional && (assets.images.empty() || !bigImage))) return;
    if (!assets.images.empty() && assets.images.front()) bigImage->SetTexture(assets.images.front());
    ad.Register(NativeAd::View::Image, bigImage->Owner());
}

void ItemNativeAds::Register(NativeAd& ad, const NativeBinding& binding) {
    ad.Register(NativeAd::View::Icon, bigIcon->Owner());
    ad.Register(NativeAd::View::AdChoices, smallIconChoice->Owner());
    ad.Register(NativeAd::View::Headline, headline->Owner());
    if (binding.afterHeadline) binding.afterHeadline();
    ad.Register(NativeAd::View::CallToAction, cta->Owner());
    if (binding.paid) ad.Paid.Add(*binding.paid);
    ad.Register(NativeAd::View::Advertiser, advertiser->Owner());
}
