#include "_Game/Scripts/UI/Core/MediumRectangleRoom.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Input/PointerRouter.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

namespace {

constexpr float kGlideSeconds = 0.25f;
/// A stalled frame glides no further than two ordinary ones.
constexpr float kLongestGlideFrame = 2 / 60.f;

}  // namespace

bool MediumRectangleRoom::IsRectangleShowing() {
    return AdsManager::instance && AdsManager::instance->IsMRECOnScreen();
}

void MediumRectangleRoom::CheckNeeds() const {
    if (!Owner().GetInParents<UIBase>()) throw DataError("it is not in a screen or a popup");
}

void MediumRectangleRoom::OnCreate() {
    _view = Owner().GetInParents<UIBase>();
    Apply(IsRectangleShowing() ? _height : 0);
}

// What a list holds stays where it is when its bottom moves, but a popup sits in the middle of its room.
void MediumRectangleRoom::OnFrame() {
    const float bottom = IsRectangleShowing() ? _height : 0;
    if (!_view->IsShowing()) return Apply(bottom);
    if (_isKept || IsHeld()) return;
    const float now = Owner().GetRect().OffsetMin().y;
    Apply(_list ? bottom : now + std::clamp(bottom - now, -GlideStep(), GlideStep()));
}

// Moving what a finger is on would take its release away from it.
bool MediumRectangleRoom::IsHeld() const {
    return (_list && _list->IsHeld()) || PointerRouter::Current().IsHeld(Owner());
}

float MediumRectangleRoom::GlideStep() const {
    return _height * std::min(Time::UnscaledDelta(), kLongestGlideFrame) / kGlideSeconds;
}

void MediumRectangleRoom::Apply(float bottom) {
    RectTransform& rect = Owner().GetRect();
    rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
    if (_dock) _dock->SetActive(bottom > 0);
}
