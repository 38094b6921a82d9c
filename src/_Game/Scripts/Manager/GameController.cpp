/*
 * Gives the canvas its camera before showing it, swaps the background by game mode, and creates
 * and destroys the toy.
 */
#include "_Game/Scripts/Manager/GameController.h"

#include "Engine/Scene/Instantiate.h"
#include "_Game/Scripts/Manager/CameraController.h"

void GameController::OnFirstFrame() {
    Canvas->SetWorldCamera(CameraController::Instance()->CurrentMainCamera());
    Canvas->Owner().SetActive(true);
}

void GameController::SetUpBackGround(MODEGAME modegame) {
    switch (modegame) {
        case MODEGAME::GUN: return BackgroundGameplay->SetSprite(_bgGun);
        case MODEGAME::LIGHTSABER: return BackgroundGameplay->SetSprite(_bgSaber);
        case MODEGAME::VAPE: return BackgroundGameplay->SetSprite(_bgVape);
        default: return;
    }
}

// An earlier toy is not destroyed here, only its handle is replaced, so DestroyGameController has
// to come first.
SceneObject& GameController::CreateGameController(SceneObject& toyTemplate) {
    gameController = &Instantiate(toyTemplate, Vec3(0), kNoRotation, &Owner());
    gameController->GetTransform().SetLocalScale(Vec3(1));
    return *gameController;
}

void GameController::DestroyGameController() {
    // The handle is emptied before the toy is destroyed, so a second call finds nothing to do.
    if (const Handle<SceneObject> toy = std::exchange(gameController, nullptr)) toy->Destroy();
}
