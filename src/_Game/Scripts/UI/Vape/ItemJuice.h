#pragma once

#include "Engine/UI/Button.h"

/// One juice of the vape screen's list. The one with id 0 is selected at first.
class ItemJuice : public Component {
public:
    /// Shows whether this is the chosen juice, and if it is, fills the vape with it.
    void Active(int Id);
    void ChangeColorJuice() const;

private:
    void OnFirstFrame() override;
    void Choose();

    Handle<Button> _btnOnClick;
    Handle<SceneObject> _activeObj;
    Color _color;
    int _id = 0;
    bool _isMutilColor = false;
    Handle<SceneObject> _bgActiveObj;
    bool _isActive = false;

    BOOST_DESCRIBE_CLASS(ItemJuice, (Component), (), (),
                         (_btnOnClick, _activeObj, _color, _id, _isMutilColor, _bgActiveObj, _isActive))
};
