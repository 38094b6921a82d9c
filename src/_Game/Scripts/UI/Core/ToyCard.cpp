/*
 * A card leads to its toy in two ways: a tap goes through the gallery's interstitial, and the ad
 * button through a rewarded video that also unlocks the item. Bind has to run first, as it sets
 * the item and the player data they use.
 */
#include "_Game/Scripts/UI/Core/ToyCard.h"

#include "Services/Ads/Mediation/AdsManager.h"
#include "Services/Analytics/AnalyticsManager.h"
#include "_Game/Scripts/Data/DataManager.h"

void ToyCard::OnFirstFrame() {
    _btnOnClick->Clicked.Add(this, &ToyCard::Choose);
    _btnAds->Clicked.Add(this, &ToyCard::WatchRewardedAd);
}

void ToyCard::Bind(const ConfigData& record, const std::string& name) {
    _itemId = record.Id;
    _itemName = name;
    _gameData = DataManager::Instance()->GetData<MiniGameData>();
    // The ad button stays only while neither the record nor the player's data unlocks the item.
    _btnAds->Owner().SetActive(!record.IsUnlock && !_gameData->CheckItemUnlock(_kind.mode, record.Id));
}

void ToyCard::Choose() {
    OnTapped();
    const auto open = [this] {
        AnalyticsManager::instance->LogNextStepEvent("st4_select_item");
        LogSelection();
        OnChosen();
        Open();
    };
    Gallery().AfterInterstitial(_kind.placement, WhileAlive(this, open));
}

void ToyCard::WatchRewardedAd() {
    PlayClickSound();
    AdsManager::instance->ShowRewardVideo(WhileAlive(this, [this] { ClaimReward(); }), "");
}

// The reward comes a moment after the advertisement. A player who has left the gallery by then still keeps it.
void ToyCard::ClaimReward() {
    // Read once before the unlocking, so that logging and opening agree whatever an override of
    // OnUnlocked does in between.
    const bool isStillHere = Gallery().IsShowing();
    if (isStillHere) LogSelection();
    _gameData->UnlockItem(_kind.mode, _itemId);
    OnUnlocked();
    if (isStillHere) Open();
}

void ToyCard::LogSelection() const {
    AnalyticsManager::instance->LogItemSelectEvent(_itemName, _kind.itemType);
}
