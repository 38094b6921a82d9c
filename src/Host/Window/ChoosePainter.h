#pragma once

#include <memory>

#include <SDL.h>

#include "Host/Drawing/Painter.h"

/// Paints the window with the GPU where there is one, and in software otherwise. SDL_RENDER_DRIVER overrules the
/// choice. Throws std::runtime_error when neither works.
std::unique_ptr<Painter> ChoosePainter(SDL_Window& window);
