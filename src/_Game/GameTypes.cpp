/*
 * Enters the game's components, configurations and save blocks into the engine's type registry, so
 * that scenes and data files can refer to them by name. Everything happens in one function,
 * grouped into shared services, data, gameplay, loading, general screens and the toy modes. A
 * class has to be complete here to be listed, so a new one needs a header that defines it as well
 * as its name in a group.
 */
#include "_Game/GameTypes.h"

#include "Engine/Types/RegisterTypes.h"
#include "Framework/AudioManager/Scripts/AudioManager.h"
#include "Framework/Scripts/Vibration/VibrationManager.h"
#include "Sdk/Localization.h"
#include "_Game/Scripts/Data/DataManager.h"
#include "_Game/Scripts/Gameplay/SaberController.h"
#include "_Game/Scripts/Haptic/FlashManager.h"
#include "_Game/Scripts/Level/Level.h"
#include "_Game/Scripts/Loading/LitmitFps.h"
#include "_Game/Scripts/Loading/LoadingControl.h"
#include "_Game/Scripts/Loading/Scroller.h"
#include "_Game/Scripts/Loading/TextAnim.h"
#include "_Game/Scripts/Manager/CameraController.h"
#include "_Game/Scripts/Manager/DDOL.h"
#include "_Game/Scripts/Manager/GameController.h"
#include "_Game/Scripts/Observes/EventDispatcher.h"
#include "_Game/Scripts/Pool/PoolManager.h"
#include "_Game/Scripts/UI/BackgroundGalleryScreen.h"
#include "_Game/Scripts/UI/Core/MediumRectangleRoom.h"
#include "_Game/Scripts/UI/Core/Tabs.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/Gun/GunGalleryScreen.h"
#include "_Game/Scripts/UI/Gun/GunGameManager.h"
#include "_Game/Scripts/UI/Gun/GunInGameScreen.h"
#include "_Game/Scripts/UI/HomeScreen.h"
#include "_Game/Scripts/UI/InGameScreen.h"
#include "_Game/Scripts/UI/IntroductionScreen.h"
#include "_Game/Scripts/UI/LanguageScreen.h"
#include "_Game/Scripts/UI/LosePopup.h"
#include "_Game/Scripts/UI/NoInternetPopup.h"
#include "_Game/Scripts/UI/RateUsPopup.h"
#include "_Game/Scripts/UI/RefillPopUp.h"
#include "_Game/Scripts/UI/Saber/LightSaberGalleryScreen.h"
#include "_Game/Scripts/UI/Saber/LightSaberInGameScreen.h"
#include "_Game/Scripts/UI/SettingsPopup.h"
#include "_Game/Scripts/UI/Vape/VapeGalleryScreen.h"
#include "_Game/Scripts/UI/Vape/VapeInGameScreen.h"
#include "_Game/Scripts/UI/WinPopup.h"

// The using directive lets the Framework's classes stand in the lists without their namespace.
void RegisterGameTypes() {
    using namespace Framework;
    RegisterTypes<AudioManager, SoundChannel, MusicChannel, VibrationManager, LocalizedText>();

    // UserData and MiniGameData are the same two save blocks that DataManager::SavedFiles lists,
    // so a further block belongs in both places. The four configurations are the concrete classes;
    // their base GameConfig is left out, and DataManager::GetConfig matches the exact class too.
    RegisterTypes<DataManager, UserData, MiniGameData, GunConfig, LightSaberConfig, VapeConfig, BackGroundConfig>();
    RegisterTypes<GameController, CameraController, EventDispatcher, DDOL, FlashManager>();
    RegisterTypes<PoolManager, PoolAsset, PoolElement, AutoDespawn, ColoredParticleSystem, Level>();
    RegisterTypes<LoadingControl, LitmitFps, TextAnim, Scroller>();

    // The tab classes and the screens that follow belong to no single toy mode.
    RegisterTypes<UIManager, TabBase, TabToggle, InGameScreen, MediumRectangleRoom>();
    RegisterTypes<LanguageScreen, LanguageItem, IntroductionScreen, HomeScreen>();
    RegisterTypes<BackgroundGalleryScreen, BackgroundItem>();
    RegisterTypes<RefillPopUp, SettingsPopup, RateUsPopup, NoInternetPopup, WinPopup, LosePopup>();

    // Each toy mode brings its gallery, the gallery's item, the in-game screen and the controller
    // of the toy. GunController, SaberController and VapeController are the components that the
    // configurations' CheckNeeds demands of every template.
    RegisterTypes<GunGalleryScreen, GunItem, GunInGameScreen, GunBtnShotingType, GunController, GunGameManager>();
    RegisterTypes<LightSaberGalleryScreen, ItemLightSaber, LightSaberInGameScreen, SaberController>();
    RegisterTypes<VapeGalleryScreen, VapeItem, VapeInGameScreen, ItemJuice, VapeController>();
}
