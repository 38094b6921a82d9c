#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/References.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollView.h"
#include "Services/Ads/AdServer/ItemNativeAds.h"
#include "_Game/Scripts/UI/Core/NativeAdScreen.h"

/// A list of cards with a native advertisement after every few, and a back button that leads home.
class GalleryScreen : public NativeAdScreen {
public:
    /// Its native row must carry the requester that fills it.
    void CheckNeeds() const override;
    void OnInit(UIManager& uiManager) override;
    void OnHide() override;

protected:
    GalleryScreen(std::string backPlacement, int nativeSpacing)
        : _nativeSpacing(nativeSpacing), _backPlacement(std::move(backPlacement)) {}

    /// Checks also that the card template carries the card and that the scroll rectangle carries its scroll view.
    template <class Card>
    void CheckGallery(const Handle<Transform>& cardTemplate, const std::string& cardField,
                      const Handle<RectTransform>& scrollRect, const std::string& scrollField) const {
        GalleryScreen::CheckNeeds();
        RequireComponent<Card>(cardTemplate->Owner(), "the template " + cardField);
        RequireComponent<ScrollView>(scrollRect->Owner(), "the object " + scrollField);
    }

    /// Spawns a card for each record the first time, and only refreshes the cards afterwards.
    template <class Card, class Record>
    void Fill(std::vector<OptionalHandle<Card>>& cards, const Handle<Transform>& prefab,
              const std::vector<Record>& records) {
        for (std::size_t i = 0; i < records.size(); ++i) {
            const bool isNew = i == cards.size();
            if (isNew) cards.push_back(SpawnRow(prefab).Get<Card>());
            cards[i]->Init(records[i]);
            if (isNew && _nativeSpacing > 0 && std::ssize(cards) % _nativeSpacing == 0) SpawnNativeRow();
        }
    }

    void ShowNative(bool isShow) override;

private:
    void GoBack();
    SceneObject& SpawnRow(const Handle<Transform>& prefab);
    void SpawnNativeRow();

    Handle<ItemNativeAds> _nativePrefab;
    Handle<Transform> _content;
    Handle<Button> _btnBack;
    int _nativeSpacing;  ///< Cards between two advertisements.
    std::vector<OptionalHandle<ItemNativeAds>> _nativeItemList;
    std::string _backPlacement;

    BOOST_DESCRIBE_CLASS(GalleryScreen, (NativeAdScreen), (), (),
                         (_nativePrefab, _content, _btnBack, _nativeSpacing, _nativeItemList))
};

/// The gallery of one toy's models. The medium rectangle shows beneath it.
class ToyGalleryScreen : public GalleryScreen {
public:
    void OnInit(UIManager& uiManager) override;
    void OnHide() override;

protected:
    explicit ToyGalleryScreen(std::string backPlacement) : GalleryScreen(std::move(backPlacement), 3) {}

    /// The end of showing, once the cards are there.
    void ShowList(const RectTransform& scrollRect);

private:
    Handle<Button> _btnSettings;

    BOOST_DESCRIBE_CLASS(ToyGalleryScreen, (GalleryScreen), (), (), (_btnSettings))
};
