/*
 * Drives the game through its screens by tapping widget paths built from the entries of kToys,
 * with waits in between counted in game time. Both scripts start on the home screen;
 * VisitEverything also returns there after each toy, since the next toy's button is on it.
 */
#include "Tour.h"

#include <string>

namespace Tour {

void OpenFirstModel(WindowedGame& game, const Toy& toy) {
    game.Tap(toy.homeButton);
    game.Wait(0.5);
    game.Tap(std::string(toy.card) + "[0]._btnOnClick");
    game.Wait(1);
}

void VisitEverything(WindowedGame& game) {
    game.UnlockEverything();
    for (const Toy& toy : kToys) {
        game.Tap(toy.homeButton);
        game.Wait(0.5);
        for (int model = 0; model < toy.models; ++model) {
            game.Tap(std::string(toy.card) + "[" + std::to_string(model) + "]._btnOnClick");
            game.Wait(0.3);
            game.Hold(0.5);
            game.Wait(0.5);
            // The popup depends on how the model was played, so it is tapped only if showing,
            // before the back button is used.
            if (game.Shows("RefillPopUp")) game.Tap("RefillPopUp._btnReload");
            game.Tap(std::string(toy.screen) + "._btnBack");
            game.Wait(0.3);
        }
        game.Tap(std::string(toy.gallery) + "._btnSettings");
        game.Wait(0.5);
        game.Tap("SettingsPopup._closeXButton");
        game.Tap(std::string(toy.gallery) + "._btnBack");
        game.Wait(WindowedGame::kHomeButtonsArrive);
    }
    game.Tap("HomeScreen._btnCharacter");
    game.Wait(1);
    game.Tap("BackgroundGalleryScreen._btnBack");
    game.Wait(WindowedGame::kHomeButtonsArrive);
    game.Tap("HomeScreen._btnSettings");
    game.Wait(0.5);
    game.Tap("SettingsPopup._closeXButton");
    game.Wait(0.5);
}

}  // namespace Tour
