/*
 * Showing and hiding both go through SetShowing, which switches the canvas group and the flag
 * together. OnInit must come first, as it finds the canvas group.
 */
#include "_Game/Scripts/UI/Core/UIBase.h"

#include "Engine/Assets/References.h"
#include "Framework/AudioManager/Scripts/AudioManager.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/Utility/FrameWorkUtility.h"

void UIBase::CheckNeeds() const {
    RequireBeside<CanvasGroup>(Owner(), "for _canvasGroup");
}

void UIBase::OnInit(UIManager& uiManager) {
    _canvasGroup = Get<CanvasGroup>();
    _uiManager = &uiManager;
    SetShowing(false);
}

void UIBase::OnShow() {
    SetShowing(true);
}

void UIBase::OnHide() {
    SetShowing(false);
}

void UIBase::SetShowing(bool showing) {
    FrameWorkUtility::SetActive(_canvasGroup, showing);
    _isShowing = showing;
}

void ScreenBase::AfterInterstitial(const std::string& placement, Action proceed) {
    // The flag is read when the advertisement ends, not when it is asked for.
    const auto ifStillHere = [this, proceed = std::move(proceed)] {
        if (_isShowing) proceed();
    };
    // WhileAlive covers a screen destroyed in the meantime, whose flag could no longer be read.
    AdsManager::instance->ShowAdUnit(WhileAlive(this, ifStillHere), placement);
}

void PlayClickSound() {
    Framework::AudioManager::Instance()->PlaySound(ESound::button_click);
}
