#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ports/Application.h"

/// A host with a real window, sound device and clock. Space shakes the device and F2 switches its network off and on.
class WindowHost {
public:
    struct Options {
        std::string title;
        std::optional<Size> size;    ///< Portrait and fitted to the display unless set.
        std::filesystem::path icon;  ///< A baked picture, with or without its ".png". Empty for none.
    };

    /// The game's folder in the user's data directory. It may not exist yet.
    static std::filesystem::path DefaultDataFolder();

    /// Throws std::runtime_error when there is no display.
    explicit WindowHost(const Options& options);
    ~WindowHost();

    Ports GetPorts();

    /// Runs frames until it is closed.
    void Run(Application& application);
    /// Runs one frame, and holds the application's rate. The first also opens the sound device and the sensors, once
    /// the window shows something.
    void RunFrame(Application& application);
    /// Whether the window has been closed or the process has had SIGINT or SIGTERM.
    bool IsClosed() const;

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
};
