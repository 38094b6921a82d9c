#pragma once

#include <memory>

#include <SDL.h>

namespace ReferenceScene {
struct Picture;
}

/// The reference scene drawn by SDL2 alone, with the renderer that SDL picks: the yardstick for the engine.
class BareScene {
public:
    /// Opens a window. Throws std::runtime_error when SDL cannot.
    BareScene();
    ~BareScene();
    BareScene(const BareScene&) = delete;
    BareScene& operator=(const BareScene&) = delete;

    /// Draws the next frame and shows it, without waiting.
    void DrawFrame();

private:
    struct Deleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using TexturePointer = std::unique_ptr<SDL_Texture, Deleter>;

    TexturePointer Upload(const ReferenceScene::Picture& picture, SDL_BlendMode blend);

    std::unique_ptr<SDL_Window, Deleter> _window;
    std::unique_ptr<SDL_Renderer, Deleter> _renderer;
    TexturePointer _backdrop;
    TexturePointer _banner;
    TexturePointer _ball;
    int _frame = 0;
};
