#pragma once

#include <fmt/core.h>

#include "Engine/Core/Time.h"
#include "Engine/Graphics/LabelPass.h"
#include "Engine/Runtime/App.h"
#include "Engine/Scene/Component.h"

/// Shows the smoothed frame time, and the rate that follows from it, at the top left of the screen.
class FPSDisplay : public Component {
    static constexpr float kSmoothing = 0.1f;
    static constexpr Color kYellow{1, 1, 0, 1};

    void OnCreate() override { LabelPass::Current().Drawing.Add(this, &FPSDisplay::DrawLabel); }
    void OnFrame() override { deltaTime += (Time::Delta() - deltaTime) * kSmoothing; }

    void DrawLabel() const {
        if (!IsRunning()) return;
        const Size screen = Screen::GetSize();
        LabelPass::Current().Label(Rect::Between({}, Vec2(screen.x, 2 * screen.y / 100)),
                                   fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime),
                                   {2 * screen.y / 50, kYellow});
    }

    float deltaTime = 0;

    BOOST_DESCRIBE_CLASS(FPSDisplay, (Component), (), (), (deltaTime))
};
