#pragma once

#include "Engine/Physics/BoxCollider.h"
#include "Engine/UI/CanvasGroup.h"
#include "Services/Ads/AdServer/ItemNativeAds.h"
#include "_Game/Scripts/Utility/MonoSingleton.h"

/// The native advertisement that takes the banner's place while `native_on_off` is on. It grows upwards once it shows,
/// shrinks at a click, and grows again `native_time_capping` seconds later.
class NativeBanner : public MonoSingleton<NativeBanner> {
public:
    void ShowNativeBanner();
    void HideNativeBanner();
    void OnNativeExpand();
    void OnNativeUnExpand();
    /// Starts the wait for the next expansion afresh.
    void OnNativeExpandByIntervaltime();

private:
    void OnHandleShow();
    Routine I_WaitToShow();

    Handle<ItemNativeAds> _itemNativeAds;
    Handle<RectTransform> _rectTransform;
    Handle<BoxCollider> _boxCollider;
    /// The group that the loader waits for, so that no advertisement appears while another format holds the slot.
    Handle<CanvasGroup> _slot;
    RoutineId _wait{};
    Vec2 _rectransformOffset;
    Vec3 sizeDefault{1080, 160, 0};

    BOOST_DESCRIBE_CLASS(NativeBanner, (MonoSingleton<NativeBanner>), (), (),
                         (_itemNativeAds, _rectTransform, _boxCollider, _slot, _rectransformOffset, sizeDefault))
};
