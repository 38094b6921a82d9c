#pragma once

#include <vector>

#include "Engine/Core/Ambient.h"
#include "Engine/Graphics/DrawList.h"

class Camera;

struct DebugLine {
    /// Whether it is painted beneath the world's pictures or over them.
    enum class Depth { Beneath, Over };

    Vec3 from;
    Vec3 to;
    Color color;
    double seconds = 0;  ///< The game time that it has left. Every line lasts for the frame in which it is added.
    Depth depth = Depth::Beneath;

    void Paint(DrawList& drawList, const Camera& camera) const;
};

/// Lines in the world that show a developer what the code is doing.
class DebugLines : public Ambient<DebugLines> {
public:
    void Add(const DebugLine& line) { _lines.push_back(line); }
    const std::vector<DebugLine>& Lines() const { return _lines; }

    /// Drops the lines whose time is up.
    void RunFrame();
    void Paint(DrawList& drawList, const Camera& camera, DebugLine::Depth depth) const;

private:
    std::vector<DebugLine> _lines;
};
