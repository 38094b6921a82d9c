/*
 * Ties the gun records to the shared card and gallery: the card supplies its mode, ad placement
 * and analytics name, and the gallery supplies the prefab and the scroll rectangle.
 */
#pragma once

#include "_Game/Scripts/Configs/GunConfig.h"
#include "_Game/Scripts/UI/Core/GalleryScreen.h"
#include "_Game/Scripts/UI/Core/ToyCard.h"

class GunItem : public ToyCard {
public:
    GunItem() : ToyCard({MODEGAME::GUN, "click_gun_item", "gun"}) {}

    /* The assignment stores a copy of the record, and Show then reads that copy. SelectItem uses
       it later, so Init must come before any tap. */
    void Init(const GunConfigData& config) { Show(_config = config, *_name); }
    void SelectItem();

private:
    ScreenBase& Gallery() const override;
    void Open() override { SelectItem(); }

    Handle<Image> _bg;
    Handle<Text> _name;
    GunConfigData _config;

    BOOST_DESCRIBE_CLASS(GunItem, (ToyCard), (), (), (_bg, _name, _config))
};

class GunGalleryScreen : public ToyGalleryScreen {
public:
    GunGalleryScreen() : ToyGalleryScreen("gun_click_back") {}

    void CheckNeeds() const override {
        CheckGallery<GunItem>(_itemGunPrefab, "_itemGunPrefab", _scrollRect, "_scrollRect");
    }

    void OnShow() override;
    void SpawnBtnGun();

private:
    Handle<Transform> _itemGunPrefab;
    Handle<RectTransform> _scrollRect;
    /* Kept while the gallery is hidden. Its length tells Fill which records already have a card. */
    std::vector<OptionalHandle<GunItem>> _gunItemsList;

    BOOST_DESCRIBE_CLASS(GunGalleryScreen, (ToyGalleryScreen), (), (), (_itemGunPrefab, _scrollRect, _gunItemsList))
};
