/*
 * Shows the background list and tracks the choice while the gallery is open. OnShow fills the
 * cards and posts the saved id; the matching card answers by calling SetUpBackGround, which
 * updates the preview. OnHide saves the last id that came in this way.
 */
#include "_Game/Scripts/UI/BackgroundGalleryScreen.h"

#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/ScrollView.h"
#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Observes/EventDispatcher.h"
#include "_Game/Scripts/UI/Core/ScreenActions.h"

void BackgroundGalleryScreen::OnInit(UIManager& uiManager) {
    GalleryScreen::OnInit(uiManager);
    _userData = &UserData::Current();
    _backGroundConfig = DataManager::Instance()->GetConfig<BackGroundConfig>();
    ParkList();
}

void BackgroundGalleryScreen::OnShow() {
    GalleryScreen::OnShow();
    _scrollRect->Get<ScrollView>()->SetVerticalPosition(1);
    Tweens::AnchoredX(*_scrollRect, 0, 0.5f).SetEase(Ease::Linear);
    SpawnBackGroundItem();
    // The cards must exist before this post, since they listen for it to mark the one in use.
    EventDispatcherExtension::PostEvent(*this, EventID::SelectBackGround, _userData->GetBackgroundId());
    ShowNative(true);
}

void BackgroundGalleryScreen::OnHide() {
    GalleryScreen::OnHide();
    _userData->SelectBackGround(_currentBgId);
    ParkList();
}

void BackgroundGalleryScreen::SpawnBackGroundItem() {
    Fill(_listBGItems, _itemCharBGPrefab, DataManager::ItemsOf(_backGroundConfig));
}

void BackgroundGalleryScreen::SetUpBackGround(const BackgroundData& backgroundData) {
    // The exchange stores the new id and yields the old one: going from 0 to 3 updates the
    // picture, a second 3 does not.
    if (std::exchange(_currentBgId, backgroundData.Id) == backgroundData.Id) return;
    ScreenActions::ShowCharacter(*_charImg, backgroundData);
}

void BackgroundGalleryScreen::ParkList() {
    ScreenActions::PlaceAtX(*_scrollRect, -400);
}
