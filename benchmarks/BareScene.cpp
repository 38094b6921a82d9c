/*
 * Draws the reference scene with plain SDL calls. The constructor opens the window and the
 * renderer and turns the three pictures into textures once, so a frame afterwards only copies
 * textures. Positions come from a count of the frames drawn rather than from real time, so a given
 * frame shows the same picture however long the earlier ones took.
 */
#include "BareScene.h"

#include <stdexcept>
#include <string>

#include "ReferenceScene.h"

namespace {

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

BareScene::BareScene() {
    // Else SDL's software renderer draws into a window surface that it shows through OpenGL, which without a GPU loads
    // an emulator first.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start SDL's video");
    _window.reset(SDL_CreateWindow("Reference scene", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   ReferenceScene::kWidth, ReferenceScene::kHeight, SDL_WINDOW_SHOWN));
    if (!_window) Fail("Cannot open a window");
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, 0));
    if (!_renderer) Fail("Cannot draw in the window");
    _backdrop = Upload(ReferenceScene::Backdrop(), SDL_BLENDMODE_NONE);
    _banner = Upload(ReferenceScene::Banner(), SDL_BLENDMODE_BLEND);
    _ball = Upload(ReferenceScene::Ball(), SDL_BLENDMODE_BLEND);
}

// Members would otherwise be destroyed after this body, when SDL's video has already quit. The
// textures belong to the renderer and the renderer to the window, hence the order.
BareScene::~BareScene() {
    _ball.reset();
    _banner.reset();
    _backdrop.reset();
    _renderer.reset();
    _window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

BareScene::TexturePointer BareScene::Upload(const ReferenceScene::Picture& picture, SDL_BlendMode blend) {
    TexturePointer texture(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             picture.width, picture.height));
    // The last argument is the length of a row in bytes, so the 540 pixel wide backdrop gives
    // 2160.
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, picture.bytes.data(), picture.width * 4) != 0) {
        Fail("Cannot make a texture");
    }
    SDL_SetTextureBlendMode(texture.get(), blend);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void BareScene::DrawFrame() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    // The count goes up after its use: the first frame shows 0 seconds, and the 61st shows 1
    // second.
    const double seconds = _frame++ * ReferenceScene::kFrameSeconds;
    SDL_Renderer* renderer = _renderer.get();
    // The opaque backdrop fills the window, which replaces a clear of the last frame.
    SDL_RenderCopy(renderer, _backdrop.get(), nullptr, nullptr);
    // The left edge is 270 - 256 = 14 and the top edge 480 - 128 = 352.
    const SDL_FRect banner{ReferenceScene::kWidth / 2.f - 256, ReferenceScene::kHeight / 2.f - 128, 512, 256};
    SDL_RenderCopyExF(renderer, _banner.get(), nullptr, &banner, ReferenceScene::BannerTurnAt(seconds), nullptr,
                      SDL_FLIP_NONE);
    for (int mover = 0; mover < ReferenceScene::kMovers; ++mover) {
        const auto [x, y] = ReferenceScene::MoverAt(mover, seconds);
        const SDL_FRect place{x - 32, y - 32, 64, 64};
        SDL_RenderCopyF(renderer, _ball.get(), nullptr, &place);
    }
    SDL_RenderPresent(renderer);
}
