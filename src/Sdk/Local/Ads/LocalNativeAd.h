/*
 * Gives the game the texts and pictures of one product to lay out itself, then watches the slot
 * they were put in. Register finds that slot, subscribes to its taps and starts the routine that
 * waits for it to be visible. Payment depends on that routine alone, and a tap does not bring it
 * forward.
 */
#pragma once

#include <utility>

#include "Engine/Input/PointerHandler.h"
#include "Engine/UI/Canvas.h"
#include "Sdk/AdServerSdk.h"
#include "Sdk/DeviceBridge.h"
#include "Sdk/Local/Ads/AdSupply.h"

/// Takes the taps on the slot that holds its views, and pays once, when that slot first comes into view.
class LocalNativeAd : public NativeAd, public LocalObject {
public:
    LocalNativeAd(const AdProduct& product, NativeAdListener listener)
        : _product(product), _listener(std::move(listener)) {}

    Assets GetAssets() const override {
        Assets assets{.icon = _product.icon,
                      .adChoicesLogo = AdSupply::Catalog().choicesLogo,
                      .headline = _product.slogan,
                      .callToAction = _product.action,
                      .advertiser = _product.name};
        if (_product.picture) assets.images.push_back(_product.picture);
        return assets;
    }

    void Register(View, SceneObject& object) override {
        // Several views of one slot may be registered. Without this check each would add another
        // tap listener and another payment routine.
        if (_slot) return;
        _slot = object.GetInParents<TouchArea>();
        if (!_slot) return;
        _slot->Clicked.Add(this, &LocalNativeAd::OnTap);
        Start(PayOnceSeen());
    }

private:
    static constexpr std::int64_t kMicros = 1'500;
    static constexpr double kLookSeconds = 0.5;
    static constexpr double kVisitSeconds = 2;

    Routine PayOnceSeen() {
        do {
            co_await RealSeconds(kLookSeconds);
        } while (_slot && !IsInView());
        // The loop also ends when the slot is destroyed, and then nothing is paid.
        if (_slot) Paid.Raise({kMicros, "USD"});
    }

    // A slot that is hidden, scrolled away or covered would not take a tap either.
    bool IsInView() const {
        const Handle<Canvas> canvas = _slot->Owner().GetInParents<Canvas>();
        // Only the centre is tested: a slot that is partly scrolled out still counts while its
        // centre is the point that gets hit.
        return canvas && canvas->HitTest(_slot->GetRect().ScreenBounds().Center()) == &_slot->Owner();
    }

    void OnTap() {
        DeviceBridge::Current().OpenAddress(_product.address);
        Later(_listener.clicked);
        // Follows the click by at least two seconds, as if the player had come back from a visit.
        // Neither callback comes if this object is destroyed first.
        Later(_listener.closed, kVisitSeconds);
    }

    const AdProduct& _product;
    NativeAdListener _listener;
    Handle<TouchArea> _slot;
};
