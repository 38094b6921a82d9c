/*
 * Ties the vape toy to the shared gallery code: VapeItem is a card that opens one vape, and
 * VapeGalleryScreen lists such cards. The bases get the mode and event names through their
 * constructors and call back through the overrides.
 */
#pragma once

#include "_Game/Scripts/Configs/VapeConfig.h"
#include "_Game/Scripts/UI/Core/GalleryScreen.h"
#include "_Game/Scripts/UI/Core/ToyCard.h"

class VapeItem : public ToyCard {
public:
    VapeItem() : ToyCard({MODEGAME::VAPE, "click_vape_item", "vape"}) {}

    // The assignment runs first, so Show receives the config kept in the card, the same one
    // CreateVape reads when the card is opened.
    void Init(const VapeConfigData& config) { Show(_config = config, *_nameText); }
    void CreateVape();

private:
    ScreenBase& Gallery() const override;
    void Open() override { CreateVape(); }
    // This card keeps its ad button until the gallery next refreshes it.
    void OnUnlocked() override {}

    Handle<Text> _nameText;
    VapeConfigData _config;

    BOOST_DESCRIBE_CLASS(VapeItem, (ToyCard), (), (), (_nameText, _config))
};

class VapeGalleryScreen : public ToyGalleryScreen {
public:
    VapeGalleryScreen() : ToyGalleryScreen("vape_click_back") {}

    void CheckNeeds() const override { CheckGallery<VapeItem>(_vapePrefab, "_vapePrefab", _scollRect, "_scollRect"); }

    void OnShow() override;
    void SpawnBtnVape();

private:
    Handle<Transform> _vapePrefab;
    Handle<RectTransform> _scollRect;
    // Kept between showings and handed to Fill on each one.
    std::vector<OptionalHandle<VapeItem>> _vapeItemList;

    BOOST_DESCRIBE_CLASS(VapeGalleryScreen, (ToyGalleryScreen), (), (), (_vapePrefab, _scollRect, _vapeItemList))
};
