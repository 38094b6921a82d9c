#pragma once

#include <cstdint>
#include <vector>

#include "Host/Drawing/HostTexture.h"

/// Knows a renderer's textures, and keeps their memory in proportion to the screen.
class TextureStore {
public:
    void Add(HostTexture& texture) { _textures.push_back(&texture); }
    void Remove(HostTexture& texture) { std::erase(_textures, &texture); }

    std::int64_t Frame() const { return _frame; }
    /// Frees what has not been drawn for the longest, as far as the budgets demand.
    void EndFrame(Size screen);

    /// Takes the room for a stamp out of the budget, if there is enough.
    bool ReserveStamp(Size size);

private:
    void TrimLevels(std::size_t budget);

    std::vector<HostTexture*> _textures;
    std::int64_t _frame = 0;
    double _stampRoom = 0;
};
