/*
 * Supplies a texture's pixels at the size that suits a shape, loading and caching them on demand.
 * LevelIndex picks a level and Load fills it from a baked file or by halving the level above.
 * StampFor keeps finished renderings of shapes that stay the same. The caches are changed from
 * const methods without a lock, and the store's frame number gives their age.
 */
#include "Host/Drawing/HostTexture.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Host/Drawing/Sampler.h"
#include "Host/Drawing/TextureStore.h"
#include "Host/Png.h"

namespace {

constexpr std::array kBakedEndings{".png", ".half.png", ".quarter.png"};
constexpr int kFramesBeforeStamping = 2;
constexpr int kFramesToKeepStamp = 30;
/// Snapping may add a pixel to a shape, which is no reason to load four times as many.
constexpr float kSnapAllowance = 1;

std::filesystem::path BakedFile(std::filesystem::path picture, int level) {
    return picture += kBakedEndings.at(level);
}

}  // namespace

HostTexture::HostTexture(TextureStore& store, std::filesystem::path picture)
    : _store(store), _picture(std::move(picture)), _size(ReadPngSize(BakedFile(_picture, 0))) {
    _store.Add(*this);
}

HostTexture::HostTexture(TextureStore& store, Bitmap bitmap)
    : _store(store), _size(bitmap.GetSize()), _opaque(bitmap.IsOpaque()) {
    _levels[0].bitmap = _size.x > 0 && _size.y > 0 ? std::move(bitmap) : Bitmap({1, 1});
    _store.Add(*this);
}

HostTexture::~HostTexture() {
    _store.Remove(*this);
}

HostTexture::Level& HostTexture::LevelFor(const Shape& shape) const {
    return Load(LevelIndex(shape));
}

bool HostTexture::IsOpaque(const Shape& shape) const {
    // The first load of any level settles the value, and it stays known even if that level is
    // unloaded.
    if (!_opaque) LevelFor(shape);
    return *_opaque;
}

const Bitmap* HostTexture::StampFor(const Placement& placement) const {
    const std::int64_t frame = _store.Frame();
    auto stamp = std::ranges::find(_stamps, placement.shape, &Stamp::shape);
    if (stamp == _stamps.end()) stamp = _stamps.insert(stamp, {placement.shape, {}, frame});
    stamp->lastFrame = frame;
    const Size size = placement.bounds.Extent();
    // A shape first seen in frame 10 gets its stamp in frame 12 at the earliest. Room is asked for
    // last, so only when a stamp is really due.
    if (!stamp->bitmap && frame - stamp->firstFrame >= kFramesBeforeStamping && _store.ReserveStamp(size)) {
        const Sampler sampler(LevelFor(placement.shape).bitmap, placement.shape);
        stamp->bitmap = std::make_unique<Bitmap>(sampler.Render(size));
    }
    return stamp->bitmap.get();
}

int HostTexture::LevelIndex(const Shape& shape) const {
    const Vec2 drawn = Vec2(glm::length(shape.across), glm::length(shape.down)) - kSnapAllowance;
    Vec2 next = shape.source.Extent() * Vec2(_size) / 2.f;
    int index = 0;
    // A 1024 pixel square drawn 300 wide goes to level 1: half is 512, which is enough for 299,
    // but a quarter is 256, which is not. The allowance lets a 512 square drawn 257 wide still use
    // its half.
    for (; index + 1 < std::ssize(_levels) && next.x >= drawn.x && next.y >= drawn.y; next /= 2.f) ++index;
    return index;
}

HostTexture::Level& HostTexture::Load(int index) const {
    Level& level = _levels.at(index);
    if (level.bitmap.IsEmpty()) {
        // Baked pictures have files for levels 0 to 2. Smaller levels, and all below the first of
        // a bitmap made in memory, are halved from the one above, which may load that one in turn.
        level.bitmap = !_picture.empty() && index < std::ssize(kBakedEndings) ? Decode(index) : Halve(index - 1);
        _opaque = _opaque.value_or(level.bitmap.IsOpaque());
    }
    level.lastFrame = _store.Frame();
    return level;
}

Bitmap HostTexture::Decode(int index) const {
    try {
        Bitmap bitmap = LoadPng(BakedFile(_picture, index));
        if (!bitmap.IsOpaque()) _opaque = false;
        return bitmap;
    } catch (const IoError& error) {
        _store.NoteFailure(error.what());
        _opaque = false;
        // A single clear pixel stands in, so the picture draws as nothing. As the level is no
        // longer empty, the file is not tried again while it is kept.
        return Bitmap({1, 1});
    }
}

Bitmap HostTexture::Halve(int index) const {
    const Bitmap& larger = Load(index).bitmap;
    // Rounding up keeps the size from reaching zero: 5 becomes 3, and 1 stays 1.
    const Size size = (larger.GetSize() + 1) / 2;
    return Sampler(larger, Shape::Filling(size)).Render(size);
}

std::size_t HostTexture::DropStaleStamps() {
    std::erase_if(_stamps, [frame = _store.Frame()](const Stamp& stamp) {
        // A shape still waiting for its stamp is dropped unless it was asked for in the current
        // frame, so one that changes all the time never earns a stamp.
        return frame - stamp.lastFrame > (stamp.bitmap ? kFramesToKeepStamp : 0);
    });
    std::size_t bytes = 0;
    for (const Stamp& stamp : _stamps) bytes += stamp.bitmap ? stamp.bitmap->Bytes() : 0;
    return bytes;
}
