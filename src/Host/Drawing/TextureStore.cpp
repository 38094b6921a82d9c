/*
 * Limits the memory of stamps and spare levels to multiples of the screen's size, with a smallest
 * screen as the floor. EndFrame renews the room that ReserveStamp hands out during the next frame,
 * then trims the levels.
 */
#include "Host/Drawing/TextureStore.h"

#include <algorithm>

namespace {

constexpr Size kSmallestScreen(540, 960);
constexpr int kScreensOfStamps = 8;
constexpr int kScreensOfLevels = 12;

double BytesOf(Size size) {
    return double{sizeof(Pixel)} * size.x * size.y;
}

}  // namespace

void TextureStore::EndFrame(Size screen) {
    const double screenBytes = std::max(BytesOf(screen), BytesOf(kSmallestScreen));
    _stampRoom = kScreensOfStamps * screenBytes;
    for (HostTexture* texture : _textures) _stampRoom -= static_cast<double>(texture->DropStaleStamps());
    // Must come before the frame number goes up, or levels drawn in this frame would count as old.
    TrimLevels(static_cast<std::size_t>(kScreensOfLevels * screenBytes));
    ++_frame;
}

bool TextureStore::ReserveStamp(Size size) {
    if (BytesOf(size) > _stampRoom) return false;
    _stampRoom -= BytesOf(size);
    return true;
}

void TextureStore::TrimLevels(std::size_t budget) {
    while (true) {
        std::size_t bytes = 0;
        HostTexture::Level* oldest = nullptr;
        for (HostTexture* texture : _textures) {
            for (HostTexture::Level& level : texture->SpareLevels()) {
                bytes += level.bitmap.Bytes();
                // Levels of the current frame are never chosen, so the total may stay above the
                // budget.
                if (!level.bitmap.IsEmpty() && level.lastFrame < (oldest ? oldest->lastFrame : _frame)) oldest = &level;
            }
        }
        if (bytes <= budget || !oldest) return;
        *oldest = {};
    }
}
