#pragma once

#include "Engine/UI/Image.h"
#include "_Game/Scripts/Configs/BackGroundConfig.h"

/// Small things that several screens do alike.
namespace ScreenActions {

/// What every settings button does.
void OpenSettings();

/// Offers the refill for a toy that has run out.
void OfferRefill(MODEGAME toy);
/// Takes the offer back, if it stands, when its toy goes.
void WithdrawRefill();

void ToggleActive(SceneObject& object);

/// Stops a widget's slide and puts it at an anchored position.
void PlaceAtX(RectTransform& rect, float x);

/// Shows a home picture at its own size, in its place at the right.
void ShowCharacter(Image& image, const BackgroundData& picture);

}  // namespace ScreenActions
