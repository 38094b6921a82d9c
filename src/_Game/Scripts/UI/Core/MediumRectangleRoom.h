#pragma once

#include "Engine/UI/ScrollView.h"

/// Keeps the bottom of its rectangle clear for the medium rectangle only while one shows there, so that a list or a
/// popup has the whole screen otherwise. A list that a finger holds keeps its size until the finger lifts.
class MediumRectangleRoom : public Component {
private:
    static bool IsRectangleShowing();

    void OnCreate() override { Apply(IsRectangleShowing()); }
    void OnFrame() override;
    void Apply(bool isDocked);

    float _height = 0;          ///< Left clear at the bottom while the rectangle shows.
    Handle<SceneObject> _dock;  ///< Shown behind the rectangle; may be empty.
    Handle<ScrollView> _list;   ///< The list whose size this sets; may be empty.
    bool _isDocked = false;

    BOOST_DESCRIBE_CLASS(MediumRectangleRoom, (Component), (), (), (_height, _dock, _list))
};
