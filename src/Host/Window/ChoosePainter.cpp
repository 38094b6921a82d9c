#include "Host/Window/ChoosePainter.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <unistd.h>

#include <SDL_opengl.h>
#include <fmt/core.h>

#include "Host/Window/GpuPainter.h"
#include "Host/Window/SurfacePainter.h"

namespace {

/// Asking OpenGL would load an emulator on a machine without a GPU, which is slow and takes much memory.
bool HasGraphicsDevice() {
    constexpr std::array kDevices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg", "/dev/mali0"};
    return std::ranges::any_of(kDevices, [](const char* device) { return access(device, F_OK) == 0; });
}

/// An emulated GPU needs several cores and 100 MB more memory to keep up with the compositor.
bool IsGpuEmulated() {
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    constexpr std::array kEmulators{"llvmpipe", "softpipe", "Software Rasterizer"};
    return name && std::ranges::any_of(kEmulators, [&](const char* emulator) { return SDL_strstr(name, emulator); });
}

std::unique_ptr<Painter> OpenPreferredGpu(SDL_Window& window) {
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        return SDL_strcasecmp(driver, "software") == 0 ? nullptr : GpuPainter::Open(window);
    }
    auto painter = HasGraphicsDevice() ? GpuPainter::Open(window) : nullptr;
    return painter && !IsGpuEmulated() ? std::move(painter) : nullptr;
}

}  // namespace

std::unique_ptr<Painter> ChoosePainter(SDL_Window& window) {
    if (auto painter = OpenPreferredGpu(window)) return painter;
    if (auto painter = SurfacePainter::Open(window)) return painter;
    // Some desktops take frames only through OpenGL.
    if (auto painter = GpuPainter::Open(window)) return painter;
    throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
}
