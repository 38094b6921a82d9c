#pragma once

#include "Engine/Graphics/LabelPass.h"
#include "Engine/Scene/Component.h"
#include "Framework/Scripts/Helper/NamedColors.h"

namespace Framework {

/// Shows the frame rate in a corner of the screen, coloured by how near it comes to the target.
class FPSCounter : public Component {
public:
    enum class Anchor { LeftTop, LeftBottom, RightTop, RightBottom };
    BOOST_DESCRIBE_NESTED_ENUM(Anchor, LeftTop, LeftBottom, RightTop, RightBottom)

    /// It works only in design mode, and otherwise removes itself.
    bool editorOnly = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool IsSwitchedOff() const;
    Rect LabelRect() const;
    void Measure();
    void DrawLabel();

    float _updateInterval = 1;
    int _targetFrameRate = 60;
    Anchor _anchor = Anchor::LeftTop;
    int _xOffset = 0;
    int _yOffset = 0;
    Color _goodColor = ColorHelper::Lime;
    Color _okColor = ColorHelper::Yellow;
    Color _badColor = ColorHelper::Red;
    float _idleTime = 2;  ///< Nothing is measured during these first seconds.
    float _elapsed = 0;
    int _frames = 0;
    float _fps = 0;
    float _okFps = 0;
    float _badFps = 0;
    Rect _rect;
    LabelStyle _style;

    BOOST_DESCRIBE_CLASS(FPSCounter, (Component), (editorOnly), (),
                         (_updateInterval, _targetFrameRate, _anchor, _xOffset, _yOffset, _goodColor, _okColor,
                          _badColor, _idleTime, _elapsed, _frames, _fps, _okFps, _badFps, _rect))
};

}  // namespace Framework
