/*
 * Each showing fills the gallery from the gun records, and a chosen card swaps the gallery for the
 * playing screen and creates its gun.
 */
#include "_Game/Scripts/UI/Gun/GunGalleryScreen.h"

#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Manager/CameraController.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Gun/GunInGameScreen.h"

ScreenBase& GunItem::Gallery() const {
    return *UIManager::Instance()->GetScreen<GunGalleryScreen>();
}

void GunItem::SelectItem() {
    UIManager::Instance()->HideScreen<GunGalleryScreen>();
    UIManager::Instance()->ShowScreen<GunInGameScreen>();
    // The playing screen has already posted its mode by now, before this gun exists; each touch
    // passes the mode along again.
    const SceneObject& gun = GameController::Instance()->CreateGameController(*_config.GunObj);
    gun.Get<GunController>()->Init(_config, _gameData);
    CameraController::Instance()->SetOrthographicSize(_config.OrthographicSize);
}

void GunGalleryScreen::OnShow() {
    ToyGalleryScreen::OnShow();
    // Runs at every showing, so existing cards pick up unlocks made since the last one.
    SpawnBtnGun();
    ShowList(*_scrollRect);
}

void GunGalleryScreen::SpawnBtnGun() {
    Fill(_gunItemsList, _itemGunPrefab, DataManager::Instance()->GetItems<GunConfig>());
}
