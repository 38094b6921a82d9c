#pragma once

#include <array>
#include <vector>

#include "Engine/Runtime/App.h"
#include "Engine/Scene/RectTransform.h"

namespace Framework {

/// Anchors its panels to the screen's safe area, once, when it is created. Without panels it removes itself.
class SafeArea : public Component {
public:
    enum class SimDevice { None, iPhoneX, iPhoneXsMax, Pixel3XL_LSL, Pixel3XL_LSR };

    /// The device whose safe area is used in design mode.
    static inline SimDevice Sim = SimDevice::None;

private:
    /// In shares of the screen: portrait, then landscape.
    using Simulated = std::array<Rect, 2>;
    static constexpr Simulated NSA_iPhoneX{{{0, 0.041872f, 1, 0.903941f}, {0.054187f, 0.056f, 0.891626f, 0.944f}}};
    static constexpr Simulated NSA_iPhoneXsMax{
        {{0, 0.037946f, 1, 0.912946f}, {0.049107f, 0.050725f, 0.901786f, 0.949275f}}};
    static constexpr Simulated NSA_Pixel3XL_LSL{{{0, 0, 1, 0.94223f}, {0, 0, 0.94223f, 1}}};
    static constexpr Simulated NSA_Pixel3XL_LSR{{{0, 0, 1, 0.94223f}, {0.05777f, 0, 0.94223f, 1}}};

    void OnCreate() override;

    void Refresh();
    static Rect GetSafeArea();
    void Apply(const Rect& area);

    bool _conformX = true;
    bool _conformY = true;
    std::vector<OptionalHandle<RectTransform>> _panels;
    Rect _lastSafeArea;
    Size _lastScreenSize;
    Screen::Orientation _lastOrientation = Screen::Orientation::Unknown;

    BOOST_DESCRIBE_CLASS(SafeArea, (Component), (), (), (_conformX, _conformY, _panels, _lastSafeArea))
};

}  // namespace Framework
