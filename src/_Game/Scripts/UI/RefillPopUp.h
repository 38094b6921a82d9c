#pragma once

#include "Engine/UI/Button.h"
#include "_Game/Scripts/Configs/GameConfig.h"
#include "_Game/Scripts/UI/Core/UIBase.h"

class MediumRectangleRoom;

/// Offers to refill a toy that has run out. Refilling is the only way to close it.
class RefillPopUp : public PopupBase {
public:
    /// The panel must sit in a room, which keeps it clear of the medium rectangle.
    void CheckNeeds() const override;
    void OnInit(UIManager& uiManager) override;
    void OnShow() override;
    /// It counts as showing until its panel has shrunk away.
    void OnHide() override;

    /// Shows that toy's icon.
    void SetTitleContent(MODEGAME modegame);
    /// Takes the offer back, for a toy that has gone. The shrinking panel takes no tap.
    void Withdraw();

private:
    /// Where the panel sits.
    MediumRectangleRoom& Room() const;
    void Refill();

    Handle<Button> _btnReload;
    Handle<Transform> _boardTrans;
    Handle<CanvasGroup> _gunIconCv;
    Handle<CanvasGroup> _saberIconCv;
    Handle<CanvasGroup> _vapeIconCv;
    bool _isHiding = false;

    BOOST_DESCRIBE_CLASS(RefillPopUp, (PopupBase), (), (),
                         (_btnReload, _boardTrans, _gunIconCv, _saberIconCv, _vapeIconCv, _isHiding))
};
