/*
 * Starts SDL's video, refuses to go on where nothing could be seen, and opens a hidden window in
 * portrait proportions. The nested Display does the starting and quitting, and as the member
 * declared first it is built before the window and destroyed after it.
 */
#include "Host/Window/Window.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "Host/PngSurface.h"

namespace {

// Nine by sixteen makes the smallest window 135 by 240 and the usual one 540 by 960.
constexpr Size kProportions(9, 16);
constexpr Size kSmallest = kProportions * 15;
constexpr Size kUsualSize = kProportions * 60;
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;

void SetHints() {
    // Without this SDL would catch SIGINT and SIGTERM itself and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // This and the next hint keep one press from arriving both as a touch and as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// With no display SDL falls back to a driver that shows nothing.
bool ShowsNothing() {
    // Only valid after SDL_Init has succeeded, since the name is null before that and a
    // string_view cannot be made from null.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    // Such a driver is accepted when SDL_VIDEODRIVER is set, because then it was asked for.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(wanted && *wanted);
}

Size FitToDisplay() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kUsualSize;
    // Whole steps keep the proportions exact. A usable area of 1920 by 1080 gives 196 and 62
    // steps, and the lesser makes a window of 558 by 992.
    const Size steps = Vec2(display.w, display.h) * kShareOfDisplay / Vec2(kProportions);
    return glm::max(kProportions * std::min(steps.x, steps.y), kSmallest);
}

}  // namespace

Window::Display::Display() {
    SetHints();
    const bool started = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (started && !ShowsNothing()) return;
    // Copied before SDL_Quit, which may clear SDL's error text.
    const std::string reason = started ? "check DISPLAY or WAYLAND_DISPLAY" : SDL_GetError();
    // The destructor does not run when the constructor throws, so SDL has to be shut down here.
    SDL_Quit();
    throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", reason));
}

Window::Window(const std::string& title, std::optional<Size> size) {
    const Size start = size ? *size : FitToDisplay();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, start.x, start.y,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    // A requested size below the smallest lowers the limit too: 100 by 200 may shrink no further
    // than 100 by 200.
    SDL_SetWindowMinimumSize(_window.get(), std::min(start.x, kSmallest.x), std::min(start.y, kSmallest.y));
    SDL_StopTextInput();
}

Size Window::GetSize() const {
    Size size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

bool Window::IsVisible() const {
    return (SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::SetIcon(const std::filesystem::path& file) {
    SDL_SetWindowIcon(_window.get(), ReadPng(file).get());
}
