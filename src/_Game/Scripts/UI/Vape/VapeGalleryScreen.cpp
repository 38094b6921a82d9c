/*
 * Fills the gallery with vape cards each time it shows. Opening a card swaps the gallery for the
 * play screen and sets up the chosen vape there.
 */
#include "_Game/Scripts/UI/Vape/VapeGalleryScreen.h"

#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Manager/CameraController.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Vape/VapeInGameScreen.h"

ScreenBase& VapeItem::Gallery() const {
    return *UIManager::Instance()->GetScreen<VapeGalleryScreen>();
}

void VapeItem::CreateVape() {
    UIManager::Instance()->HideScreen<VapeGalleryScreen>();
    VapeInGameScreen& screen = *UIManager::Instance()->ShowScreen<VapeInGameScreen>();
    // The steps build on each other: Init needs the controller just created, and ChangeJuice comes
    // after it so that a juice picked earlier goes onto a vape that is already set up.
    screen.Controller = GameController::Instance()->CreateGameController(*_config.VapeObj).Get<VapeController>();
    screen.Controller->Init(_config);
    screen.InitParameter(_config);
    screen.ChangeJuice();
    CameraController::Instance()->SetOrthographicSize(_config.OrthorgraphicSize);
}

void VapeGalleryScreen::OnShow() {
    ToyGalleryScreen::OnShow();
    SpawnBtnVape();
    ShowList(*_scollRect);
}

void VapeGalleryScreen::SpawnBtnVape() {
    Fill(_vapeItemList, _vapePrefab, DataManager::Instance()->GetItems<VapeConfig>());
}
