#include "_Game/Scripts/UI/Core/MediumRectangleRoom.h"

#include "Services/Ads/Mediation/AdsManager.h"

bool MediumRectangleRoom::IsRectangleShowing() {
    return AdsManager::instance && AdsManager::instance->IsMRECOnScreen();
}

// Resizing a list under a finger would move what the finger is on.
void MediumRectangleRoom::OnFrame() {
    const bool isDocked = IsRectangleShowing();
    if (isDocked != _isDocked && !(_list && _list->IsHeld())) Apply(isDocked);
}

void MediumRectangleRoom::Apply(bool isDocked) {
    _isDocked = isDocked;
    RectTransform& rect = Owner().GetRect();
    rect.SetOffsets({rect.OffsetMin().x, isDocked ? _height : 0}, rect.OffsetMax());
    if (_dock) _dock->SetActive(isDocked);
}
