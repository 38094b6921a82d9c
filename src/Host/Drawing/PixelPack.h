#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "Host/Drawing/Bitmap.h"

// Arithmetic on four pixels at once, in the compiler's portable vector types.

static_assert(std::endian::native == std::endian::little);

inline constexpr int kPackSize = 4;

using PixelPack = Pixel __attribute__((vector_size(16)));
using IntPack = std::int32_t __attribute__((vector_size(16)));
using PairPack = std::uint64_t __attribute__((vector_size(16)));
/// Two 16-bit numbers for each pixel. As weights they run from 0 to kFullWeight.
using Lanes = std::uint16_t __attribute__((vector_size(16)));

inline constexpr std::uint16_t kFullWeight = 256;

/// A pack's channels, each with room to be multiplied by a weight.
struct Channels {
    Lanes blueRed;
    Lanes greenAlpha;
};

/// Calls `visit(index, count)` for every pack of a row. Only the last may have a count under kPackSize.
/// Hot callers are flattened, so that the count of a whole pack is a constant.
inline void ForEachPack(int length, auto visit) {
    int index = 0;
    for (; index + kPackSize <= length; index += kPackSize) visit(index, kPackSize);
    if (index < length) visit(index, length - index);
}

inline PixelPack LoadPack(const Pixel* from, int count, Pixel padding = 0) {
    PixelPack pack = PixelPack{} + padding;
    std::memcpy(&pack, from, count * sizeof(Pixel));
    return pack;
}

inline void StorePack(void* to, int count, PixelPack pack) {
    std::memcpy(to, &pack, count * sizeof(Pixel));
}

inline bool AllClear(PixelPack pack) {
    return (PairPack(pack)[0] | PairPack(pack)[1]) == 0;
}

inline bool AllOpaque(PixelPack pack) {
    return AllClear(~pack & kOpaqueBlack);
}

inline Channels Split(PixelPack pack) {
    return {Lanes(pack) & 0xFF, Lanes(pack) >> 8};
}

inline PixelPack Join(Channels channels) {
    return PixelPack(channels.blueRed | channels.greenAlpha << 8);
}

/// One weight for each pixel, in both of its lanes.
inline Lanes Spread(PixelPack weights) {
    return Lanes(weights | weights << 16);
}

inline Lanes AlphaWeights(PixelPack pack) {
    return Spread((pack >> 24) + (pack >> 31));
}

inline Lanes Scale(Lanes values, Lanes weights) {
    return (values * weights + 128) >> 8;
}

inline Channels Scale(Channels channels, Lanes weights) {
    return {Scale(channels.blueRed, weights), Scale(channels.greenAlpha, weights)};
}

inline Lanes Mix(Lanes from, Lanes to, Lanes weights) {
    return ((from << 8) + (to - from) * weights + 128) >> 8;
}

inline Channels Mix(Channels from, Channels to, Lanes weights) {
    return {Mix(from.blueRed, to.blueRed, weights), Mix(from.greenAlpha, to.greenAlpha, weights)};
}

inline Lanes Saturate(Lanes values) {
    using Signed = std::int16_t __attribute__((vector_size(16)));
    const Signed limit = Signed{} + 255;
    return Lanes(Signed(values) < limit ? Signed(values) : limit);
}

/// Lays `top` over `bottom`. Colour without alpha adds light.
inline PixelPack Over(Channels top, PixelPack bottom) {
    const Channels rest = Scale(Split(bottom), kFullWeight - AlphaWeights(PixelPack(top.greenAlpha) << 8));
    return Join({Saturate(top.blueRed + rest.blueRed), Saturate(top.greenAlpha + rest.greenAlpha)});
}
