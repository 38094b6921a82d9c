/*
 * Declares the background gallery, which holds the chosen id in memory while it is open and works
 * on a list that slides into place.
 */
#pragma once

#include <vector>

#include "_Game/Scripts/Configs/BackGroundConfig.h"
#include "_Game/Scripts/Data/UserData.h"
#include "_Game/Scripts/UI/BackgroundItem.h"
#include "_Game/Scripts/UI/Core/GalleryScreen.h"

/// Picks the home screen's picture. The choice shows at once, and is saved when the gallery hides.
class BackgroundGalleryScreen : public GalleryScreen {
public:
    BackgroundGalleryScreen() : GalleryScreen("model_click_back", 2) {}

    void CheckNeeds() const override {
        CheckGallery<BackgroundItem>(_itemCharBGPrefab, "_itemCharBGPrefab", _scrollRect, "_scrollRect");
    }

    void OnInit(UIManager& uiManager) override;
    void OnShow() override;
    void OnHide() override;

    void SpawnBackGroundItem();
    /// Puts a picture into the preview.
    void SetUpBackGround(const BackgroundData& backgroundData);

private:
    // Called by both OnInit and OnHide, so that OnShow finds the list out of place and can slide
    // it in.
    void ParkList();

    Handle<Image> _charImg;
    Handle<Transform> _itemCharBGPrefab;
    Handle<RectTransform> _scrollRect;
    // The id last given to SetUpBackGround, which OnHide writes to the user data.
    int _currentBgId = 0;
    // Set by OnInit, which has to run before the screen is shown or hidden.
    OptionalHandle<UserData> _userData;
    std::vector<OptionalHandle<BackgroundItem>> _listBGItems;
    OptionalHandle<BackGroundConfig> _backGroundConfig;

    BOOST_DESCRIBE_CLASS(BackgroundGalleryScreen, (GalleryScreen), (), (),
                         (_charImg, _itemCharBGPrefab, _scrollRect, _currentBgId, _userData, _listBGItems,
                          _backGroundConfig))
};
