#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

    /// Keeps the first failure to load a file until it is taken.
    void NoteFailure(const std::string& reason) { _failure = _failure.value_or(reason); }
    std::optional<std::string> TakeFailure() { return std::exchange(_failure, std::nullopt); }

private:
    void TrimLevels(std::size_t budget);

    std::vector<HostTexture*> _textures;
    std::int64_t _frame = 0;
    double _stampRoom = 0;
    std::optional<std::string> _failure;
};
