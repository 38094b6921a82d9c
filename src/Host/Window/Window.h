#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Host/SdlPointer.h"

/// The game's resizable window, hidden at first. Throws std::runtime_error when there is no display.
class Window {
public:
    Window(const std::string& title, std::optional<Size> size);

    SDL_Window& Native() const { return *_window; }
    /// In the desktop's units, which on a high-density screen are larger than pixels.
    Size GetSize() const;
    bool IsVisible() const;

    void Show() { SDL_ShowWindow(_window.get()); }
    /// Throws IoError.
    void SetIcon(const std::filesystem::path& file);

private:
    struct Display {
        Display();
        ~Display() { SDL_Quit(); }
        Display(const Display&) = delete;
        Display& operator=(const Display&) = delete;
    };

    Display _display;
    SdlPointer<SDL_Window, SDL_DestroyWindow> _window;
};
