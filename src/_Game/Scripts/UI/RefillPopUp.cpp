/*
 * Offers a refill on a panel that grows in and shrinks out, and raises the refill action for the
 * toy's screen to answer. One flag covers the time from the first tap, or from a withdrawal, to
 * the next show, and taps in that time are ignored.
 */
#include "_Game/Scripts/UI/RefillPopUp.h"

#include "Engine/Tweens/Tweens.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Ads/Mediation/CustomAdsManager.h"
#include "Services/Analytics/AnalyticsManager.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/UI/Core/MediumRectangleRoom.h"
#include "_Game/Scripts/Utility/FrameWorkUtility.h"

namespace {

// Without the kill, a popup shown again while still shrinking would have two tweens on one scale,
// and the older one would hide it on completion.
Tween& Resize(Transform& board, float scale, Ease ease) {
    Tweens::Kill(board);
    return Tweens::Scale(board, Vec3(scale), 0.5f).SetEase(ease);
}

}  // namespace

void RefillPopUp::CheckNeeds() const {
    PopupBase::CheckNeeds();
    if (!_boardTrans->Owner().GetInParents<MediumRectangleRoom>())
        throw DataError("the object _boardTrans is not in a MediumRectangleRoom");
}

void RefillPopUp::OnInit(UIManager& uiManager) {
    PopupBase::OnInit(uiManager);
    _boardTrans->SetLocalScale(Vec3(0));
    _btnReload->Clicked.Add(this, &RefillPopUp::Refill);
}

void RefillPopUp::OnShow() {
    PopupBase::OnShow();
    AnalyticsManager::instance->LogNextStepEvent("st5_refill");
    _isHiding = false;
    Room().SetKept(false);
    Resize(*_boardTrans, 1, Ease::OutBack);
}

// Putting the banner back takes the rectangle away before the panel has shrunk.
void RefillPopUp::OnHide() {
    Room().SetKept(true);
    CustomAdsManager::Instance()->ShowBanner();
    // The base hide waits for the tween, since running it at once would end the popup before the
    // shrinking could be seen.
    Resize(*_boardTrans, 0, Ease::InBack).OnComplete(this, [this] { PopupBase::OnHide(); });
}

void RefillPopUp::SetTitleContent(MODEGAME modegame) {
    FrameWorkUtility::SetActive(_gunIconCv, modegame == MODEGAME::GUN);
    FrameWorkUtility::SetActive(_saberIconCv, modegame == MODEGAME::LIGHTSABER);
    FrameWorkUtility::SetActive(_vapeIconCv, modegame == MODEGAME::VAPE);
}

void RefillPopUp::Withdraw() {
    _isHiding = true;
    OnHide();
}

MediumRectangleRoom& RefillPopUp::Room() const {
    return *_boardTrans->Owner().GetInParents<MediumRectangleRoom>();
}

void RefillPopUp::Refill() {
    // The exchange tests and sets the flag in one step, so a second tap cannot ask for another
    // advertisement or raise the refill twice. OnShow clears it.
    if (std::exchange(_isHiding, true)) return;
    const auto refill = [this] {
        PlayClickSound();
        GameController::Refill_Action.Raise();
        OnHide();
    };
    AdsManager::instance->ShowAdUnit(WhileAlive(this, refill), "click_refill");
}
