/*
 * Stateless helpers that reach the managers through their singletons or work on the object handed
 * to them.
 */
#include "_Game/Scripts/UI/Core/ScreenActions.h"

#include "Engine/Tweens/Tweens.h"
#include "Services/Ads/Mediation/CustomAdsManager.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/RefillPopUp.h"
#include "_Game/Scripts/UI/SettingsPopup.h"

namespace ScreenActions {

void OpenSettings() {
    PlayClickSound();
    CustomAdsManager::Instance()->ShowMRECsBottom();
    UIManager::Instance()->ShowPopup<SettingsPopup>();
}

void OfferRefill(MODEGAME toy) {
    CustomAdsManager::Instance()->ShowMRECsBottom();
    UIManager::Instance()->ShowPopup<RefillPopUp>()->SetTitleContent(toy);
}

void WithdrawRefill() {
    const Handle<UIManager> screens = UIManager::Instance();
    // The manager may be gone, which gives an empty handle. A popup made by this very lookup
    // starts hidden, so it is not withdrawn.
    const Handle<RefillPopUp> refill = screens ? screens->GetPopup<RefillPopUp>() : nullptr;
    if (refill && refill->IsShowing()) refill->Withdraw();
}

void ToggleActive(SceneObject& object) {
    object.SetActive(!object.IsActive());
}

void PlaceAtX(RectTransform& rect, float x) {
    // A slide still running would overwrite the new position on its next step.
    Tweens::Kill(rect);
    rect.SetAnchoredX(x);
}

void ShowCharacter(Image& image, const BackgroundData& picture) {
    constexpr float kCharacterX = 360;
    image.SetSprite(picture.BgSprite);
    // The native size comes from the sprite, so the sprite has to be set first.
    image.SetNativeSize();
    image.GetRect().SetAnchoredX(kCharacterX);
}

}  // namespace ScreenActions
