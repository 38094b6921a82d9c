/*
 * Pairs a card, which carries one saber's config and opens it, with the gallery that holds the
 * cards. The shared tap handling sits in the base classes, and the overrides here supply only what
 * differs for light sabers.
 */
#pragma once

#include "_Game/Scripts/Configs/LightSaberConfig.h"
#include "_Game/Scripts/UI/Core/GalleryScreen.h"
#include "_Game/Scripts/UI/Core/ToyCard.h"

class ItemLightSaber : public ToyCard {
public:
    ItemLightSaber() : ToyCard({MODEGAME::LIGHTSABER, "click_saber_item", "lightsaber"}) {}

    // The config is stored before Show receives it, so the card displays the same data that
    // CreateSaber later reads.
    void Init(const LightSaberConfigData& config) { Show(_config = config, *_nameText); }
    void CreateSaber();

private:
    ScreenBase& Gallery() const override;
    void Open() override { CreateSaber(); }
    // This card clicks after its interstitial rather than before it.
    void OnTapped() override {}
    void OnChosen() override { PlayClickSound(); }

    Handle<Text> _nameText;
    // The card's own copy, which CreateSaber uses for the model and the camera size.
    LightSaberConfigData _config;

    BOOST_DESCRIBE_CLASS(ItemLightSaber, (ToyCard), (), (), (_nameText, _config))
};

class LightSaberGalleryScreen : public ToyGalleryScreen {
public:
    LightSaberGalleryScreen() : ToyGalleryScreen("saber_click_back") {}

    void CheckNeeds() const override {
        // Takes each field with its name, so that a failed check can say which one is at fault.
        CheckGallery<ItemLightSaber>(_lightSaberPrefab, "_lightSaberPrefab", _scollRect, "_scollRect");
    }

    void OnShow() override;
    void SpawnBtnLightSaber();

private:
    Handle<Transform> _lightSaberPrefab;
    Handle<RectTransform> _scollRect;
    std::vector<OptionalHandle<ItemLightSaber>> _lightSaberItemList;

    BOOST_DESCRIBE_CLASS(LightSaberGalleryScreen, (ToyGalleryScreen), (), (),
                         (_lightSaberPrefab, _scollRect, _lightSaberItemList))
};
