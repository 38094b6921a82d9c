/*
 * Gathers the component types in one function that registers them, so that they can be named in
 * scenes. A new component needs its header included here and its name in one of the lists below.
 */
#include "Framework/FrameworkComponents.h"

#include "Engine/Types/RegisterTypes.h"
#include "Framework/Scripts/Network/InternetChecker.h"
#include "Framework/Scripts/UI/CutOutMaskUI.h"
#include "Framework/Scripts/UI/FloatingJoystick.h"
#include "Framework/Scripts/UI/HoldClickableButton.h"
#include "Framework/Scripts/UI/HoldToScaleButton.h"
#include "Framework/Scripts/UI/HoldToTriggerButton.h"
#include "Framework/Scripts/UI/SafeArea.h"
#include "Framework/Scripts/UI/SwipeZone.h"
#include "Framework/Scripts/UtilsComponent/AdaptiveResolution.h"
#include "Framework/Scripts/UtilsComponent/AutoInvokeWithDelay.h"
#include "Framework/Scripts/UtilsComponent/CenterOfMass.h"
#include "Framework/Scripts/UtilsComponent/DontDestroyOnLoad.h"
#include "Framework/Scripts/UtilsComponent/FPSCounter.h"
#include "Framework/Scripts/UtilsComponent/Invoker.h"
#include "Framework/Scripts/UtilsComponent/ParticleSystemCallback.h"
#include "Framework/Scripts/UtilsComponent/RotateByDrag.h"
#include "Framework/Scripts/UtilsComponent/SelectionBase.h"
#include "Framework/Scripts/UtilsComponent/SpawnInCircle.h"
#include "Framework/SimplePooler/ItemSpawner.h"
#include "_Game/Scripts/Utility/FPSDisplay.h"

// The using directive stays inside the function, so the short names do not spread to the rest of
// the file.
void RegisterFrameworkComponents() {
    using namespace Framework;
    // Joystick has no include of its own here and arrives through another header, as Item does
    // further down; both still need their own entry.
    RegisterTypes<HoldClickableButton, HoldToScaleButton, HoldToTriggerButton, SwipeZone, Joystick, FloatingJoystick>();
    // FPSDisplay is the one type here whose header lies in the game's folder and not in the
    // Framework's.
    RegisterTypes<SafeArea, CutOutMaskUI, AdaptiveResolution, FPSCounter, FPSDisplay>();
    RegisterTypes<AutoInvokeWithDelay, Invoker, ParticleSystemCallback, Item, ItemSpawner>();
    RegisterTypes<RotateByDrag, SpawnInCircle, CenterOfMass, DontDestroyOnLoad, SelectionBase, InternetChecker>();
}
