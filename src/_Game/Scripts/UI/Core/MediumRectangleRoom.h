#pragma once

#include "Engine/UI/ScrollView.h"

class UIBase;

/// Keeps the bottom of its rectangle clear for the medium rectangle only while one shows there, so that a list or a
/// popup has the whole screen otherwise. It lives in a screen or a popup, and moves only while that shows: a list that
/// a finger holds keeps its size until the finger lifts, and a popup glides, unless a finger is on it or it is kept.
class MediumRectangleRoom : public Component {
public:
    void CheckNeeds() const override;
    /// For a popup that closes slowly: it keeps its place while it goes, even if the rectangle goes first.
    void SetKept(bool isKept) { _isKept = isKept; }

private:
    static bool IsRectangleShowing();

    void OnCreate() override;
    void OnFrame() override;
    bool IsHeld() const;
    float GlideStep() const;
    void Apply(float bottom);

    float _height = 0;                  ///< Left clear at the bottom while the rectangle shows.
    OptionalHandle<SceneObject> _dock;  ///< Shown behind the rectangle; may be empty.
    OptionalHandle<ScrollView> _list;   ///< The list whose size this sets; may be empty.
    Handle<UIBase> _view;
    bool _isKept = false;

    BOOST_DESCRIBE_CLASS(MediumRectangleRoom, (Component), (), (), (_height, _dock, _list))
};
