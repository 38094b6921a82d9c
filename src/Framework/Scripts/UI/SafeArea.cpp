#include "Framework/Scripts/UI/SafeArea.h"

namespace Framework {

void SafeArea::OnCreate() {
    _panels.empty() ? Destroy() : Refresh();
}

void SafeArea::Refresh() {
    const Rect area = GetSafeArea();
    if (area == _lastSafeArea && Screen::GetSize() == _lastScreenSize && Screen::GetOrientation() == _lastOrientation)
        return;
    _lastScreenSize = Screen::GetSize();
    _lastOrientation = Screen::GetOrientation();
    Apply(area);
}

Rect SafeArea::GetSafeArea() {
    if (!App::IsDesignMode() || Sim == SimDevice::None) return Screen::SafeArea();
    constexpr std::array kDevices = {NSA_iPhoneX, NSA_iPhoneXsMax, NSA_Pixel3XL_LSL, NSA_Pixel3XL_LSR};
    const Simulated& device = kDevices.at(static_cast<std::size_t>(Sim) - 1);
    const Rect& shares = device[Screen::GetOrientation() == Screen::Orientation::Portrait ? 0 : 1];
    const Vec2 screen = Screen::GetSize();
    return Rect::Between(shares.Min() * screen, shares.Max() * screen);
}

void SafeArea::Apply(const Rect& area) {
    _lastSafeArea = area;
    const Vec2 screen = Screen::GetSize();
    const glm::bvec2 conforms(_conformX, _conformY);
    const Vec2 min = glm::mix(Vec2(0), area.Min() / screen, conforms);
    const Vec2 max = glm::mix(Vec2(1), area.Max() / screen, conforms);
    if (!(min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0)) return;
    for (const Handle<RectTransform>& panel : _panels) panel->SetAnchors(min, max);
}

}  // namespace Framework
