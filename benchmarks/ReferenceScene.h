#pragma once

#include <cstdint>
#include <vector>

/// The scene that the bare program and the engine both draw, so that their frame times compare: a full-screen backdrop,
/// one turned 512 x 256 sprite and 112 moving 64 x 64 sprites that blend, on a 540 x 960 screen. It needs nothing but
/// the standard library.
namespace ReferenceScene {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kMovers = 112;

/// Four bytes a pixel (red, green, blue, straight alpha), rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

Picture Backdrop();
/// The turned sprite: an opaque bar with rounded, soft ends.
Picture Banner();
/// A soft ball, transparent at its rim.
Picture Ball();

/// A centre in pixels from the screen's top left.
struct Point {
    float x = 0;
    float y = 0;
};

Point MoverAt(int mover, double seconds);
/// Degrees clockwise.
float BannerTurnAt(double seconds);

/// The scene's clock moves by this much each frame, whatever the frame takes.
constexpr double kFrameSeconds = 1. / 60;

}  // namespace ReferenceScene
