#include "Framework/Scripts/UtilsComponent/FPSCounter.h"

#include <cmath>

#include <fmt/core.h>

#include "Engine/Core/Time.h"
#include "Engine/Runtime/App.h"

namespace Framework {
namespace {

const Vec2 kLabelSize(170, 40);

float LessPercent(int rate, float percent) {
    return static_cast<float>(rate) * (100 - percent) / 100;
}

}  // namespace

void FPSCounter::OnCreate() {
    if (IsSwitchedOff()) return Destroy();
    _style.fontSize = Screen::GetSize().y / 50;
    _okFps = LessPercent(_targetFrameRate, 10);
    _badFps = LessPercent(_targetFrameRate, 40);
    _rect = LabelRect();
    _elapsed = _updateInterval;
    LabelPass::Current().Drawing.Add(this, &FPSCounter::DrawLabel);
}

void FPSCounter::OnFrame() {
    if (IsSwitchedOff()) return;
    if (_idleTime > 0) {
        _idleTime -= Time::Delta();
    } else {
        Measure();
    }
}

bool FPSCounter::IsSwitchedOff() const {
    return editorOnly && !App::IsDesignMode();
}

Rect FPSCounter::LabelRect() const {
    const Vec2 side(_anchor == Anchor::RightTop || _anchor == Anchor::RightBottom,
                    _anchor == Anchor::LeftBottom || _anchor == Anchor::RightBottom);
    const Vec2 corner = (Vec2(Screen::GetSize()) - kLabelSize) * side + Vec2(_xOffset, _yOffset);
    return Rect::Between(corner, corner + kLabelSize);
}

void FPSCounter::Measure() {
    _elapsed += Time::Delta();
    ++_frames;
    if (_elapsed < _updateInterval) return;
    _fps = std::nearbyint(static_cast<float>(_frames) / _elapsed);
    _elapsed = 0;
    _frames = 0;
}

void FPSCounter::DrawLabel() {
    if (!IsRunning() || IsSwitchedOff()) return;
    _style.color = _fps <= _badFps ? _badColor : _fps > _okFps ? _goodColor : _okColor;
    LabelPass::Current().Label(_rect, fmt::format("FPS: {:.0f}", _fps), _style);
}

}  // namespace Framework
