/*
 * Runs the native banner as a cycle of growing, shrinking and waiting. OnHandleShow decides each
 * turn: it expands a slot that is showing, and otherwise starts another wait that leads back to
 * it. Turning `native_on_off` off ends the cycle at the next turn.
 */
#include "Services/Ads/AdServer/NativeBanner.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "Engine/Runtime/App.h"
#include "Engine/UI/Canvas.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Analytics/RemoteConfigControl.h"
#include "_Game/Scripts/Utility/FrameWorkUtility.h"

namespace {

/// Taller than any screen. Much beyond it the area would no longer be drawn, but would still take taps.
constexpr float kTallestInPixels = 16'000;

float ExpandedHeight() {
    // Widened to 64 bits before multiplying, so a large configured factor cannot overflow an int.
    // The pixel limit is divided by the scale because sizes here are in canvas units: at a scale
    // of 2 the tallest is 8000. A negative factor gives 0.
    const std::int64_t wanted = std::int64_t{Screen::GetSize().y} * RemoteConfigControl::instance->native_size;
    return std::clamp(static_cast<float>(wanted), 0.f, kTallestInPixels / Canvas::ScaleFactor());
}

}  // namespace

void NativeBanner::ShowNativeBanner() {
    AdsManager::instance->HideBanner();
    if (!RemoteConfigControl::instance->native_on_off) return AdsManager::instance->ShowBanner(AdPosition::Bottom);
    FrameWorkUtility::IsVisible(_slot, true);
    // Sets isShowing, so OnHandleShow expands at once. Without an advertisement it waits for the
    // capping time instead.
    if (_itemNativeAds->hasAd) _itemNativeAds->SetActive(true);
    OnHandleShow();
}

void NativeBanner::HideNativeBanner() {
    // hasAd stays set, so ShowNativeBanner can bring the same advertisement back without a new
    // request.
    _itemNativeAds->Owner().SetActive(false);
    FrameWorkUtility::IsVisible(_slot, false);
}

void NativeBanner::OnHandleShow() {
    if (!RemoteConfigControl::instance->native_on_off) return;
    if (!_itemNativeAds->isShowing) {
        Log::Error("====Native is not showing!");
        return OnNativeExpandByIntervaltime();
    }
    Log::Error("=======OnHandleShow native showing check");
    Log::Error("=======%3 ==0 => expand");
    OnNativeExpand();
}

void NativeBanner::OnNativeExpand() {
    _rectransformOffset = {_rectTransform->SizeDelta().x, ExpandedHeight()};
    _rectTransform->SetSizeDelta(_rectransformOffset);
    // Read after the resize, so that the tap area matches the new size. The centre sits at half
    // the height because the banner grows upwards: 1000 high puts it at 500.
    const Rect area = _rectTransform->LocalRect();
    _boxCollider->SetCenter({0, area.height / 2, 0});
    _boxCollider->SetSize({area.width, area.height, 0});
    Log::Error(fmt::format("====OnNativeExpand!:{}", area.height));
}

void NativeBanner::OnNativeUnExpand() {
    Log::Error(fmt::format("====OnNativeUnExpand! {}", _rectTransform->LocalRect().height));
    _rectTransform->SetSizeDelta(Vec2(sizeDefault));
    const Vec3 center = _boxCollider->Center();
    _boxCollider->SetSize(sizeDefault);
    _boxCollider->SetCenter({center.x, sizeDefault.y / 2, center.z});
}

void NativeBanner::OnNativeExpandByIntervaltime() {
    // Drops the earlier wait, so that at most one is pending however often this is called.
    StopRoutine(_wait);
    _wait = StartRoutine(I_WaitToShow());
}

Routine NativeBanner::I_WaitToShow() {
    const int capping = RemoteConfigControl::instance->native_time_capping;
    Log::Error(fmt::format("==== time:{}", capping));
    co_await Seconds(capping);
    OnHandleShow();
}
