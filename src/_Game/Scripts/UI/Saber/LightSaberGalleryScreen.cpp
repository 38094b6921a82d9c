/*
 * Fills the light saber gallery on each show and turns a chosen card into a running toy. Opening a
 * card swaps the gallery for the play screen, creates the saber from the card's config and fits
 * the camera to it.
 */
#include "_Game/Scripts/UI/Saber/LightSaberGalleryScreen.h"

#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Manager/CameraController.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Saber/LightSaberInGameScreen.h"

ScreenBase& ItemLightSaber::Gallery() const {
    return *UIManager::Instance()->GetScreen<LightSaberGalleryScreen>();
}

void ItemLightSaber::CreateSaber() {
    UIManager::Instance()->HideScreen<LightSaberGalleryScreen>();
    UIManager::Instance()->ShowScreen<LightSaberInGameScreen>();
    GameController::Instance()->CreateGameController(*_config.SaberObj);
    CameraController::Instance()->SetOrthographicSize(_config.OrthorgraphicSize);
}

void LightSaberGalleryScreen::OnShow() {
    ToyGalleryScreen::OnShow();
    SpawnBtnLightSaber();
    // The cards are filled in first, so that the list is shown with its current entries.
    ShowList(*_scollRect);
}

void LightSaberGalleryScreen::SpawnBtnLightSaber() {
    Fill(_lightSaberItemList, _lightSaberPrefab, DataManager::Instance()->GetItems<LightSaberConfig>());
}
