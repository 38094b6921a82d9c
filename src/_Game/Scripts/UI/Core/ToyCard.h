#pragma once

#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "_Game/Scripts/Data/MiniGameData.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

/// One model in a toy gallery. A tap opens it after an interstitial. A locked card is covered by its ad button, which
/// unlocks and opens it for a rewarded advertisement.
class ToyCard : public Component {
protected:
    struct Kind {
        MODEGAME mode;
        const char* placement;
        const char* itemType;  ///< As analytics names it.
    };

    explicit ToyCard(Kind kind) : _kind(kind) {}

    template <class Record>
    void Show(const Record& record, Text& nameLabel) {
        _icon->SetSprite(record.Icon);
        nameLabel.SetText(record.Name);
        Bind(record, record.Name);
    }

    virtual ScreenBase& Gallery() const = 0;
    /// Leaves the gallery for the toy.
    virtual void Open() = 0;

    /// At the tap, before the interstitial.
    virtual void OnTapped() { PlayClickSound(); }
    /// After the interstitial, just before the toy opens.
    virtual void OnChosen() {}
    virtual void OnUnlocked() { _btnAds->Owner().SetActive(false); }

    OptionalHandle<MiniGameData> _gameData;

private:
    void OnFirstFrame() override;

    void Bind(const ConfigData& record, const std::string& name);
    void Choose();
    void WatchRewardedAd();
    void ClaimReward();
    void LogSelection() const;

    Handle<Image> _icon;
    Handle<Button> _btnOnClick;
    Handle<Button> _btnAds;
    Kind _kind;
    int _itemId = 0;
    std::string _itemName;

    BOOST_DESCRIBE_CLASS(ToyCard, (Component), (), (_gameData), (_icon, _btnOnClick, _btnAds))
};
