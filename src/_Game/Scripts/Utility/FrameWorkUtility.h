#pragma once

#include <exception>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/UI/CanvasGroup.h"

namespace FrameWorkUtility {

/// Shows or hides a group at once. A hidden group lets pointers through, and its objects stay active.
inline void SetActive(const Handle<CanvasGroup>& canvasGroup, bool isActive) {
    canvasGroup->SetAlpha(isActive ? 1 : 0);
    canvasGroup->SetBlocksPointers(isActive);
}

/// Like SetActive, but a missing group is ignored and a hidden one keeps the given opacity.
inline void IsVisible(const Handle<CanvasGroup>& canvasGroup, bool isVisible, float minAlpha = 0) {
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(isVisible ? 1 : minAlpha);
    canvasGroup->SetBlocksPointers(isVisible);
}

inline void Log(const std::exception& excep) {
    ::Log::Error(std::string("[Exception]") + excep.what());
}

}  // namespace FrameWorkUtility
