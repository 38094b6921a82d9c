/*
 * Holds what the gallery screens share: the way back to the home screen, and native ad rows that
 * are spawned into the content, kept in a list and switched on and off together. Derived screens
 * extend OnInit and OnHide and call the base versions first.
 */
#include "_Game/Scripts/UI/Core/GalleryScreen.h"

#include "Services/Ads/AdServer/NativeAdsLoadOnce.h"
#include "Services/Ads/Mediation/AdsManager.h"
#include "_Game/Scripts/Pool/PoolManager.h"
#include "_Game/Scripts/UI/Core/ScreenActions.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/HomeScreen.h"

void GalleryScreen::CheckNeeds() const {
    NativeAdScreen::CheckNeeds();
    // SpawnNativeRow uses this component on each new row without testing for it.
    RequireComponent<NativeAdsLoadOnce>(_nativePrefab->Owner(), "the template _nativePrefab");
}

void GalleryScreen::OnInit(UIManager& uiManager) {
    NativeAdScreen::OnInit(uiManager);
    _btnBack->Clicked.Add(this, &GalleryScreen::GoBack);
}

void GalleryScreen::OnHide() {
    NativeAdScreen::OnHide();
    ShowNative(false);
}

void GalleryScreen::GoBack() {
    AfterInterstitial(_backPlacement, [this] {
        PlayClickSound();
        // The call is virtual, so a derived screen's own OnHide runs, such as the one that saves
        // the background choice, before the home screen is shown.
        OnHide();
        _uiManager->ShowScreen<HomeScreen>();
    });
}

void GalleryScreen::ShowNative(bool isShow) {
    for (const Handle<ItemNativeAds>& row : _nativeItemList) row->Owner().SetActive(isShow);
}

SceneObject& GalleryScreen::SpawnRow(const Handle<Transform>& prefab) {
    // SpawnObject gives null when the template or pool is missing, so both must be set before a
    // row is spawned.
    return PoolManager::Instance()->SpawnObject(prefab, Vec3(0), kNoRotation, _content)->Owner();
}

void GalleryScreen::SpawnNativeRow() {
    const SceneObject& row = SpawnRow(&_nativePrefab->GetTransform());
    row.Get<NativeAdsLoadOnce>()->SetCanvasGroup(_canvasGroup);
    _nativeItemList.push_back(row.Get<ItemNativeAds>());
}

void ToyGalleryScreen::OnInit(UIManager& uiManager) {
    GalleryScreen::OnInit(uiManager);
    _btnSettings->Clicked.Add(this, ScreenActions::OpenSettings);
}

void ToyGalleryScreen::OnHide() {
    GalleryScreen::OnHide();
    AdsManager::instance->HideMRECs(false);
}

void ToyGalleryScreen::ShowList(const RectTransform& scrollRect) {
    // Each showing starts from the same scroll position, wherever the list was left.
    scrollRect.Get<ScrollView>()->SetVerticalPosition(1);
    ShowNative(true);
}
