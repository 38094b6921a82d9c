#pragma once

#include "WindowedGame.h"

/// Scripts of the real game, played in a window.
namespace Tour {

/// How the toys are reached.
struct Toy {
    const char* name;
    const char* homeButton;
    const char* gallery;
    const char* card;
    const char* screen;
    int models;
};

inline constexpr Toy kToys[] = {
    {"gun", "HomeScreen._btnGun", "GunGalleryScreen", "GunItem", "GunInGameScreen", 29},
    {"light saber", "HomeScreen._btnLightSaber", "LightSaberGalleryScreen", "ItemLightSaber", "LightSaberInGameScreen",
     6},
    {"vape", "HomeScreen._btnVape", "VapeGalleryScreen", "VapeItem", "VapeInGameScreen", 6}};

/// Opens a toy's first model from the home screen.
void OpenFirstModel(WindowedGame& game, const Toy& toy);

/// Every screen and popup, and every model played for a moment.
void VisitEverything(WindowedGame& game);

}  // namespace Tour
