#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "_Game/Scripts/Configs/BackGroundConfig.h"

/// One picture in the background gallery: locked, free or in use. A locked card is covered by its ad button.
class BackgroundItem : public Component {
public:
    void Init(const BackgroundData& config);
    /// Shows whether this card is the chosen one, and if it is, puts its picture in the preview and on the home screen.
    void SelectedBackGround(int id);

private:
    void OnCreate() override;

    void Select();
    void ClaimReward();
    void AnnounceChoice();
    void SetCovered(bool covered);

    Handle<Image> _icon;
    Handle<Button> _btnSelect;
    Handle<Button> _btnAds;
    Handle<Text> _usedText;
    Handle<SceneObject> _defaultObj;
    Handle<SceneObject> _activeObj;
    Handle<SceneObject> _adsObj;
    Handle<SceneObject> _lockBlackMask;
    Handle<SceneObject> _defaultBG;
    Handle<SceneObject> _activeBG;
    BackgroundData _config;
    bool _isSelected = false;

    BOOST_DESCRIBE_CLASS(BackgroundItem, (Component), (), (),
                         (_icon, _btnSelect, _btnAds, _usedText, _defaultObj, _activeObj, _adsObj, _lockBlackMask,
                          _defaultBG, _activeBG, _config, _isSelected))
};
