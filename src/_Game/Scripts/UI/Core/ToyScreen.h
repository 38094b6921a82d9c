#pragma once

#include <string>

#include "Engine/UI/Button.h"
#include "_Game/Scripts/Configs/GameConfig.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

/// The screen on which a toy is played: its background, the collapsible banner, and the back and hide-UI buttons.
class ToyScreen : public ScreenBase {
public:
    void OnInit(UIManager& uiManager) override;
    void OnShow() override;
    void OnHide() override;

protected:
    static constexpr float kSlideSeconds = 0.5f;
    /// How far the buttons at the screen's sides rest from its edges.
    static constexpr float kMargin = 40;

    ToyScreen(MODEGAME toy, std::string backPlacement) : _toy(toy), _backPlacement(std::move(backPlacement)) {}

    virtual void ShowGallery() = 0;

    /// Each slides a widget to an anchored position, in place of whatever it was doing.
    static void SlideX(const Component& widget, float x);
    static void SlideY(const Component& widget, float y);

    Handle<Button> _btnBack;

private:
    void GoBack();

    Handle<Button> _btnHideUI;
    Handle<SceneObject> _uiObj;
    MODEGAME _toy;
    std::string _backPlacement;

    BOOST_DESCRIBE_CLASS(ToyScreen, (ScreenBase), (), (_btnBack), (_btnHideUI, _uiObj))
};
