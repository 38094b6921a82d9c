/*
 * Computes the pictures and the motion of the reference scene from formulas alone. Paint calls a
 * colour function for each pixel and stores the result as bytes. The motion functions depend only
 * on their arguments, so two programs that ask for the same moment get the same scene.
 */
#include "ReferenceScene.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ReferenceScene {
namespace {

constexpr double kTau = 6.283185307179586;

/// Fills a picture from a function of the pixel's centre, in shares of the picture from its top left.
template <class ColourAt>
Picture Paint(int width, int height, ColourAt colourAt) {
    Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    auto* byte = picture.bytes.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The first of 64 columns has its centre at 0.5 / 64. Channels outside 0 to 1 are
            // clamped, which Banner relies on for its alpha.
            for (const double channel : colourAt((x + .5) / width, (y + .5) / height)) {
                *byte++ = static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0., 1.) * 255));
            }
        }
    }
    return picture;
}

}  // namespace

Picture Backdrop() {
    return Paint(kWidth, kHeight, [](double x, double y) {
        // The sum runs from 0 to just under 2, giving 24 diagonal bands, of which the odd ones are
        // lighter: a sum of 0.25 falls in band 3.
        const double stripe = static_cast<int>((x + y) * 12) % 2 * 0.04;
        return std::array{0.10 + 0.15 * y + stripe, 0.12 + 0.10 * x, 0.30 + 0.25 * (1 - y) + stripe, 1.};
    });
}

Picture Banner() {
    static constexpr double kWide = 512, kHigh = 256, kRadius = kHigh / 2;
    return Paint(512, 256, [](double x, double y) {
        // The distance in pixels from the bar's spine, which runs between the centres of its ends.
        const double along = std::clamp(x * kWide, kRadius, kWide - kRadius);
        const double distance = std::hypot(x * kWide - along, y * kHigh - kRadius);
        // The alpha is the distance to the edge in pixels: 28 inside clamps to opaque, half a
        // pixel gives half, and outside gives 0.
        return std::array{0.95, 0.55 + 0.3 * y, 0.15, kRadius - distance};
    });
}

Picture Ball() {
    return Paint(64, 64, [](double x, double y) {
        // Doubled, so that the distance is 1 at the middle of each side; the corners lie beyond it
        // and end up transparent.
        const double distance = std::hypot(x - 0.5, y - 0.5) * 2;
        return std::array{0.4 + 0.6 * (1 - y), 0.9 - 0.5 * x, 1., std::clamp(1 - distance, 0., 1.) * 0.8};
    });
}

Point MoverAt(int mover, double seconds) {
    const double phase = mover * kTau / kMovers;
    const double speed = 0.2 + 0.05 * (mover % 7);
    const double radius = 80 + 2.2 * mover;
    // The sideways radius stops at 238, which keeps the 32 pixels of a ball's half width on the
    // screen; this takes effect from mover 72, where 80 + 158.4 = 238.4. The vertical one has no
    // such limit.
    return {static_cast<float>(kWidth / 2. + std::cos(phase + seconds * speed) * std::min(radius, kWidth / 2. - 32)),
            static_cast<float>(kHeight / 2. + std::sin(phase * 3 + seconds * speed) * (radius * 1.5 + 40))};
}

float BannerTurnAt(double seconds) {
    // A full turn takes 12 seconds: 20 + 360 = 380 wraps to the starting angle of 20.
    return static_cast<float>(std::fmod(20 + seconds * 30, 360));
}

}  // namespace ReferenceScene
