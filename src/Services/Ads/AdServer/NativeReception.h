/*
 * Waits from its first frame until the controller's gate is open, then hands over its slot once;
 * the controller does the binding.
 */
#pragma once

#include <memory>

#include "Services/Ads/AdServer/NativeRequestController.h"

/// Queues its slot for an advertisement from the NativeRequestController.
class NativeReception : public Component {
private:
    void OnFirstFrame() override { StartRoutine(ISetNative()); }

    Routine ISetNative() {
        Log::Error("=== " + Owner().Name());
        // Several slots may pass while the gate is open. Each then waits inside the controller for
        // an advertisement of its own.
        co_await Until([] { return NativeRequestController::Instance()->CanMoveNext(); });
        NativeRequestController::Instance()->ProcessNative(_itemNativeAds, _nativeAd);
    }

    Handle<ItemNativeAds> _itemNativeAds;
    bool hasAds = false;
    std::shared_ptr<NativeAd> _nativeAd;

    BOOST_DESCRIBE_CLASS(NativeReception, (Component), (), (), (_itemNativeAds, hasAds))
};
