#include "Framework/Scripts/UtilsComponent/AdaptiveResolution.h"

#include <algorithm>
#include <utility>

#include "Engine/Runtime/App.h"

namespace Framework {

std::vector<AdaptiveResolution::AdaptiveInfo> AdaptiveResolution::DefaultInfos() {
    return {{"IphoneX", 2.0f}, {"Iphone8", 1.7f}, {"Ipad", 1.3f}};
}

void AdaptiveResolution::OnCreate() {
    std::ranges::stable_sort(_adaptiveInfos, std::greater(), &AdaptiveInfo::minAspect);
    Adapt();
}

void AdaptiveResolution::Adapt() {
    const Vec2 screen = Screen::GetSize();
    const float aspect = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    if (std::exchange(_curAspect, aspect) == aspect) return;
    _aspectScale = _isInvert ? 1 / (aspect / _baseAspect) : aspect / _baseAspect;
    const auto info =
        std::ranges::find_if(_adaptiveInfos, [aspect](const auto& each) { return aspect > each.minAspect; });
    if (info != _adaptiveInfos.end()) ApplySizes(*info);
}

void AdaptiveResolution::ApplySizes(const AdaptiveInfo& info) {
    _curOrthoSize = info.manualSetSize ? info.manualOrthoSize : _baseOrthoSize * _aspectScale;
    _curPerspectiveSize = info.manualSetSize ? info.manualPerspectiveSize : _basePerspectiveSize * _aspectScale;
    OnAdapt.Raise(_curOrthoSize, _curPerspectiveSize);
    OnAdaptOrthoSize.Raise(_curOrthoSize);
    OnAdaptPerspectiveSize.Raise(_curPerspectiveSize);
}

}  // namespace Framework
