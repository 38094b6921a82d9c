/*
 * Drives one card of the gallery. Init sets it up as free or locked, and unselected; a
 * SelectBackGround event then tells each card whether it is the one in use. A click on a free card
 * posts that event by way of an interstitial, while a rewarded ad unlocks the card and posts it if
 * the gallery is still showing.
 */
#include "_Game/Scripts/UI/BackgroundItem.h"

#include "Services/Ads/Mediation/AdsManager.h"
#include "_Game/Scripts/Observes/EventDispatcher.h"
#include "_Game/Scripts/UI/BackgroundGalleryScreen.h"
#include "_Game/Scripts/UI/Core/UIManager.h"
#include "_Game/Scripts/UI/HomeScreen.h"

namespace {

BackgroundGalleryScreen& Gallery() {
    return *UIManager::Instance()->GetScreen<BackgroundGalleryScreen>();
}

}  // namespace

void BackgroundItem::OnCreate() {
    _btnSelect->Clicked.Add(this, &BackgroundItem::Select);
    // WhileAlive ties the reward to this card's lifetime, as the callback may come after the card
    // is gone.
    _btnAds->Clicked.Add(
        this, [this] { AdsManager::instance->ShowRewardVideo(WhileAlive(this, [this] { ClaimReward(); }), ""); });
    EventDispatcherExtension::RegisterListener(*this, EventID::SelectBackGround, &BackgroundItem::SelectedBackGround);
}

void BackgroundItem::Init(const BackgroundData& config) {
    _config = config;
    // Either the configuration or an earlier unlock by the player is enough.
    const bool isFree = config.IsUnlock || UserData::Current().CheckBackgrounUnlock(config.Id);
    _icon->SetSprite(config.ThumnailSprite);
    _defaultBG->SetActive(true);
    _activeBG->SetActive(false);
    _activeObj->SetActive(false);
    _defaultObj->SetActive(isFree);
    _adsObj->SetActive(!isFree);
    SetCovered(!isFree);
}

void BackgroundItem::SelectedBackGround(int id) {
    _isSelected = id == _config.Id;
    // This has to come before _defaultObj is set below, which reads the ad mark: an unselected
    // card shows its default mark only while the ad mark is off.
    if (_isSelected) _adsObj->SetActive(false);
    _activeObj->SetActive(_isSelected);
    _activeBG->SetActive(_isSelected);
    _defaultBG->SetActive(!_isSelected);
    _defaultObj->SetActive(!_isSelected && !_adsObj->IsActive());
    _usedText->SetText(_isSelected ? "USED" : "USE");
    if (!_isSelected) return;
    Gallery().SetUpBackGround(_config);
    UIManager::Instance()->GetScreen<HomeScreen>()->SetUpCharacter(_config);
}

void BackgroundItem::Select() {
    if (!_isSelected) Gallery().AfterInterstitial("click_model", WhileAlive(this, [this] { AnnounceChoice(); }));
}

// The reward comes a moment after the advertisement. A player who has left the gallery by then still keeps it.
void BackgroundItem::ClaimReward() {
    UserData::Current().UnlockBackground(_config.Id);
    if (Gallery().IsShowing()) AnnounceChoice();
    SetCovered(false);
}

void BackgroundItem::AnnounceChoice() {
    PlayClickSound();
    // The post reaches the other cards as well, so the one used before goes back to "USE" as this
    // one turns to "USED".
    EventDispatcherExtension::PostEvent(*this, EventID::SelectBackGround, _config.Id);
}

void BackgroundItem::SetCovered(bool covered) {
    _btnAds->Owner().SetActive(covered);
    _lockBlackMask->SetActive(covered);
}
